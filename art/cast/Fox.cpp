/*
 * Builds the fox from simple solids and hands its makers over in a Species record. Each maker gets
 * a MeshBuilder that stands at its joint and adds shapes in that joint's space, so they turn with
 * it. Skull makes what the expressions share, and Expression adds the eyes and, for some faces, a
 * mouth. What Fox() leaves out, such as girth and belly, keeps the defaults of Species.
 */
#include "art/cast/Species.h"

namespace kb::art {
namespace {

// The index has to match the seat at which SpeciesOf returns this species, here 0.
constexpr Color kFur = kSeats[0].color;
constexpr Color kSocks = Hex(0x5B2A3C);
constexpr Color kScarf = Hex(0x2A9D9A);
constexpr Vec3 kSkull{0.66f, 0.55f, 0.56f};

void Skull(const MeshBuilder& head) {
    head.Ellipsoid(kSkull, kFur);
    for (const float side : kSides) {
        // The cheek is written once, for positive x. A side of -1 mirrors it through the scale,
        // positions and tilts included, so only one set of numbers needs care.
        const MeshBuilder cheek = head.At({.scale = {side, 1, 1}});
        cheek.Ellipsoid({0.37f, 0.28f, 0.34f}, kCream, {{0.27f, -0.2f, 0.21f}, {0, 0, 14}});
        cheek.Cone(0.2f, 0.025f, 0.36f, 0.08f, kCream, {{0.67f, -0.2f, 0.12f}, {0, 0, -104}});
        cheek.Cone(0.17f, 0.025f, 0.3f, 0.08f, kFur, {{0.68f, -0.02f, 0.03f}, {0, 0, -85}});
    }
    head.Cap(kSkull, {0, -0.9f, 1}, 24, kCream);
    head.Cone(0.23f, 0.08f, 0.38f, 0.09f, kCream, {{0, -0.16f, 0.6f}, {90, 0, 0}, {1.1f, 1, 0.8f}});
    head.Ellipsoid({0.1f, 0.075f, 0.08f}, kInk, {{0, -0.11f, 0.79f}});
}

void Expression(const MeshBuilder& head, Face face) {
    for (const float side : kSides) ShapeEye(head.At(OnSkull(kSkull, side * 26, 10)), face, side);
    if (IsMouthOpen(face)) ShapeOpenMouth(head.At({{0, -0.34f, 0.5f}, {35, 0, 0}}), {0.13f, 0.11f});
}

void Ear(const MeshBuilder& joint) {
    const MeshBuilder ear = joint.At({kZero, {-8, 0, -22}, {1, 1, 0.7f}});
    ear.Cone(0.29f, 0.13f, 0.46f, 0.03f, kFur, {{0, 0.17f, 0}});
    ear.Cone(0.138f, 0.025f, 0.27f, 0.03f, kSocks, {{0, 0.51f, 0}});
    ear.Cone(0.17f, 0.03f, 0.42f, 0.06f, kCream, {{0, 0.21f, 0.15f}, {-9, 0, 0}});
}

void Foot(const MeshBuilder& foot) {
    ShapePaw(foot, kSocks);
    ShapeLeg(foot, kFur);
}

void Tail(const MeshBuilder& joint) {
    // Leans the lathe's upright axis back by 66 degrees, so the heights in the profiles below run
    // mostly backwards.
    const MeshBuilder tail = joint.At({.euler = {-66, 0, 0}});
    tail.Lathe({{0, 0}, {0.13f, 0.05f}, {0.23f, 0.18f}, {0.285f, 0.35f}, {0.3f, 0.5f}, {0.288f, 0.64f}, {0.26f, 0.76f}},
               kFur);
    // The tip starts inside the fur, at radius 0.24 and height 0.75, and steps out to 0.268 at
    // 0.76, where the fur ends at 0.26. That small lip hides the seam, so change both profiles
    // together.
    tail.Lathe(
        {{0.24f, 0.75f}, {0.268f, 0.76f}, {0.25f, 0.86f}, {0.19f, 1.01f}, {0.1f, 1.15f}, {0.03f, 1.23f}, {0, 1.24f}},
        kCream);
}

}  // namespace

Species Fox() {
    return {.collar = kScarf,
            .earJoint = {0.33f, 0.34f, -0.04f},
            .skull = Skull,
            .face = Expression,
            .ear = Ear,
            .neckwear = [](const MeshBuilder& body) { ShapeScarfEnd(body, kScarf); },
            .arm = [](const MeshBuilder& arm) { ShapeArm(arm, kFur, kSocks); },
            .foot = Foot,
            .tail = Tail};
}

}  // namespace kb::art
