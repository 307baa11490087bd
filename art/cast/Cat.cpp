/*
 * Models an animal in the colour of seat 3 as a set of shaping functions, which Cat hands over in
 * a Species. The functions draw around the origin they are given, and Character.cpp decides where
 * that goes and mirrors the parts that come in pairs. Stripes, eyes and mouth are placed from
 * kSkull and follow when it changes, but the muzzle, whiskers and ears have positions of their
 * own.
 */
#include "art/cast/Species.h"
#include "art/mesh/Spline.h"

namespace kb::art {
namespace {

constexpr Color kFur = kSeats[3].color;
constexpr Color kStripes = Hex(0xF59A1B);
constexpr Vec3 kSkull{0.69f, 0.54f, 0.56f};

// Over the crown, from the brow to the back.
void Stripe(const MeshBuilder& head, float x, float fromDegrees, float toDegrees) {
    // The ellipsoid's cross-section at x is the middle one shrunk by this root: 0.96 at x = 0.19.
    // The 0.955 sinks the line slightly into the fur. x must stay within 0.69 of the middle, or
    // the root has no value.
    const Vec3 radii = kSkull * (std::sqrt(1 - x * x / (kSkull.x * kSkull.x)) * 0.955f);
    std::vector<Vec3> line;
    for (int i = 0; i <= 7; ++i) {
        line.push_back(OnSkull(radii, 0, Lerp(fromDegrees, toDegrees, i / 7.0f)).position + kRight * x);
    }
    head.Chain(line, 0.055f, kStripes);
}

void Skull(const MeshBuilder& head) {
    head.Ellipsoid(kSkull, kFur);
    for (const float side : kSides) {
        head.Ellipsoid({0.14f, 0.105f, 0.09f}, kCream, {{side * 0.105f, -0.17f, 0.5f}});
        for (const float row : {0, 1}) {
            head.Capsule({side * 0.45f, -0.12f - row * 0.09f, 0.42f}, {side * 0.84f, -0.05f - row * 0.22f, 0.42f},
                         0.014f, Hex(0x8A5520));
        }
        Stripe(head, side * 0.19f, 46, 126);
    }
    Stripe(head, 0, 36, 131);
    head.Ellipsoid({0.065f, 0.045f, 0.045f}, Hex(0xF2667F), {{0, -0.085f, 0.58f}});
}

void Expression(const MeshBuilder& head, Face face) {
    for (const float side : kSides) ShapeEye(head.At(OnSkull(kSkull, side * 27, 6, 1.08f)), face, side);
    if (IsMouthOpen(face)) ShapeOpenMouth(head.At(OnSkull(kSkull, 0, -33)), {0.1f, 0.095f});
}

// Shaped for the right side only; AddHeadParts mirrors it for the left.
void Ear(const MeshBuilder& joint) {
    const MeshBuilder ear = joint.At({kZero, {0, 0, -30}, {1, 1, 0.62f}});
    ear.Cone(0.3f, 0.05f, 0.48f, 0.1f, kFur, {{0, 0.13f, 0}});
    ear.Cone(0.18f, 0.03f, 0.32f, 0.06f, kPink, {{0, 0.13f, 0.16f}, {-12, 0, 0}});
}

void Bell(const MeshBuilder& body) {
    body.Sphere(0.09f, kOrange, {{0, 0.74f, 0.38f}});
}

void Foot(const MeshBuilder& foot) {
    ShapePaw(foot, kCream);
    ShapeLeg(foot, kFur);
    foot.Ellipsoid({0.075f, 0.02f, 0.08f}, kPink, {{0, -0.11f, 0}});
    for (const float toe : {-1, 0, 1}) {
        foot.Ellipsoid({0.034f, 0.02f, 0.036f}, kPink, {{toe * 0.07f, -0.088f, 0.15f - std::abs(toe) * 0.02f}});
    }
}

void Tail(const MeshBuilder& tail) {
    const std::vector<Vec3> curve = Spline<Vec3>(
        {kZero, {0, 0, -0.35f}, {0, 0.15f, -0.64f}, {0, 0.45f, -0.77f}, {0, 0.7f, -0.8f}, {0, 0.8f, -1}}, 3);
    // The last four points are the striped tip. Both chains include the point at `tip`, so they
    // meet without a gap, and the tip's larger radius covers the joint.
    const auto tip = curve.end() - 4;
    tail.Chain({curve.begin(), tip + 1}, 0.085f, kFur);
    tail.Chain({tip, curve.end()}, 0.094f, kStripes);
}

}  // namespace

Species Cat() {
    return {.collar = Hex(0x3D63C9),
            .earJoint = {0.43f, 0.36f, 0},
            .skull = Skull,
            .face = Expression,
            .ear = Ear,
            .neckwear = Bell,
            .arm = [](const MeshBuilder& arm) { ShapeArm(arm, kFur, kCream); },
            .foot = Foot,
            .tail = Tail};
}

}  // namespace kb::art
