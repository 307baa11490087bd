/*
 * Builds the frog from lathes and ellipsoids around its joints and returns the makers as a Species
 * record. The skull is two surfaces of revolution, and the eyes, spots and mouth line are placed
 * against the same kSkull radii, so a change there moves them together. Frog() names no ear or
 * tail, which leaves those makers null.
 */
#include "art/cast/Species.h"

namespace kb::art {
namespace {

constexpr Color kSkin = kSeats[2].color;
constexpr Color kThroat = Hex(0xE4F7B2);
constexpr Color kSpots = Hex(0x4DB548);
constexpr Color kScarf = Hex(0x8D6BE0);
constexpr Vec3 kSkull{0.76f, 0.48f, 0.58f};

// Two lathes that meet at the jaw: its line stays clean however few segments they have.
void Jaws(const MeshBuilder& head) {
    // From here on the lathes work on a unit sphere, and this scale makes it the skull. The
    // profile points can then be plain cosines and sines of the latitude.
    const MeshBuilder skull = head.At({.scale = kSkull});
    const auto arc = [](float from, float to, int steps) {
        std::vector<Vec2> profile;
        // Both ends are included, so 6 steps give 7 points.
        for (int i = 0; i <= steps; ++i) {
            const float latitude = Radians(from + (to - from) * i / steps);
            profile.emplace_back(std::cos(latitude), std::sin(latitude));
        }
        return profile;
    };
    skull.Lathe(arc(-90, -17, 6), kThroat, {.euler = {-6, 0, 0}});
    // Starts at the latitude where the throat ends, -17, and has the same tilt. If either differs
    // between the two calls, a gap or an overlap opens along the jaw.
    skull.Lathe(arc(-17, 90, 10), kSkin, {.euler = {-6, 0, 0}});
}

void Skull(const MeshBuilder& head) {
    Jaws(head);
    for (const float side : kSides) {
        head.Sphere(0.28f, kSkin, {{side * 0.39f, 0.4f, 0.1f}});
        head.Ellipsoid({0.215f, 0.215f, 0.16f}, kWhite, {{side * 0.39f, 0.44f, 0.25f}, {-15, 0, 0}});
        head.Ellipsoid({0.1f, 0.065f, 0.025f}, Matte(kPink), OnSkull(kSkull, side * 46, 2));
        head.Sphere(0.022f, Hex(0x2F8A3B), OnSkull(kSkull, side * 7, 18));
        head.Ellipsoid({0.13f, 0.11f, 0.03f}, kSpots, OnSkull(kSkull, side * 150, 42));
    }
    head.Ellipsoid({0.12f, 0.12f, 0.03f}, kSpots, OnSkull(kSkull, 180, 62));
}

void ClosedMouth(const MeshBuilder& head, bool smiles) {
    std::vector<Vec3> line;
    for (int i = -5; i <= 5; ++i) {
        // A parabola over 11 points, from 35 degrees on one side to 35 on the other. A smile goes
        // from -13 in the middle up to -13 + 25 * 0.45 = -1.75 at the corners, and a frown from -2
        // down to -13.25.
        const float degreesUp = smiles ? -13 + i * i * 0.45f : -2 - i * i * 0.45f;
        line.push_back(OnSkull(kSkull, i * 7.0f, degreesUp).position);
    }
    head.Chain(line, 0.022f, kInk);
}

void OpenMouth(const MeshBuilder& head) {
    const MeshBuilder mouth = head.At({{0, -0.03f, 0.5f}, {8, 0, 0}});
    // The profile climbs from the bottom to the rim at {1, 0} and then returns to the axis, which
    // closes the bowl with an almost flat lid. That gives the mouth its straight upper edge.
    mouth.Lathe({{0, -1}, {0.38f, -0.92f}, {0.71f, -0.71f}, {0.92f, -0.38f}, {1, 0}, {0, 0.05f}}, Matte(kMouth),
                {.scale = {0.36f, 0.27f, 0.135f}});
    mouth.Ellipsoid({0.16f, 0.07f, 0.05f}, Matte(kTongue), {{0, -0.17f, 0.07f}});
}

void Expression(const MeshBuilder& head, Face face) {
    for (const float side : kSides) {
        // Sits at the front of the eye's white that Skull makes: 0.44 + 0.16 * sin 15 is about
        // 0.48 high, and 0.25 + 0.16 * cos 15 about 0.40 forward. Move or tilt the two together.
        ShapeEye(head.At({{side * 0.38f, 0.47f, 0.39f}, {-15, 0, 0}, Vec3(1.1f)}), face, side);
    }
    if (IsMouthOpen(face)) return OpenMouth(head);
    ClosedMouth(head, face != Face::Sad && face != Face::Fierce);
}

void Arm(const MeshBuilder& arm) {
    ShapeArm(arm, kSkin, kSkin);
    for (const float finger : {-1, 0, 1}) {
        // The middle finger hangs lowest, at -0.55, and the outer two are drawn up to -0.515,
        // which follows the round of the paw.
        arm.Sphere(0.058f, kSkin, {{finger * 0.1f, -0.55f + std::abs(finger) * 0.035f, 0}});
    }
}

void Foot(const MeshBuilder& foot) {
    ShapeWebbedFoot(foot, Hex(0x55BE48));
    ShapeLeg(foot, kSkin);
}

}  // namespace

Species Frog() {
    return {.headHeight = 1.28f,
            .belly = kThroat,
            .collar = kScarf,
            .skull = Skull,
            .face = Expression,
            .neckwear = [](const MeshBuilder& body) { ShapeScarfEnd(body, kScarf); },
            .arm = Arm,
            .foot = Foot};
}

}  // namespace kb::art
