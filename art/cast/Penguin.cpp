/*
 * Builds the penguin from ellipsoids, caps and cones around its joints and returns the makers as a
 * Species record. The upper beak belongs to the skull and the lower one to the expression, so a
 * face opens the beak by tilting only its lower half. Penguin() names no ear, which leaves that
 * maker null, and its feet are webbed and have no leg.
 */
#include "art/cast/Species.h"

namespace kb::art {
namespace {

constexpr Color kFeathers = kSeats[1].color;
constexpr Color kFlippers = Hex(0x2F9AD6);
constexpr Color kEarmuffs = Hex(0x2B62B8);
constexpr Vec3 kSkull{0.62f, 0.59f, 0.58f};

void Skull(const MeshBuilder& head) {
    head.Ellipsoid(kSkull, kFeathers);
    for (const float side : kSides) {
        const MeshBuilder half = head.At({.scale = {side, 1, 1}});
        // This cap, its mirror image and the one below the loop lie on the same kSkull and overlap
        // into one white face.
        half.Cap(kSkull, {0.45f, -0.02f, 1}, 31, kWhite);
        // Placed on a skull 4 percent larger, which lifts the thin blush out of the surface that
        // carries the white.
        half.Ellipsoid({0.08f, 0.05f, 0.03f}, Matte(kPink), OnSkull(kSkull * 1.04f, 34, -15));
        half.Finer(1.6f).Ellipsoid({0.15f, 0.24f, 0.24f}, kCream, {{0.64f, 0, 0}});
        half.Cone(0.23f, 0.23f, 0.1f, 0.01f, kEarmuffs, {{0.58f, 0, 0}, {0, 0, 90}});
    }
    // The arc's radius equals the skull's half width, 0.62, so the band runs down to the muffs at
    // its sides.
    head.Torus(0.62f, 0.06f, kEarmuffs, {{0, 0.01f, 0}, {-98, 0, 0}}, 180);
    head.Cap(kSkull, {0, -0.4f, 1}, 29, kWhite);
    head.Cone(0.17f, 0.04f, 0.32f, 0.07f, kOrange, {{0, -0.11f, 0.7f}, {88, 0, 0}, {1.15f, 1, 0.6f}});
    for (const float tuft : {-1, 0, 1}) {
        // The tilt grows with the offset, so the outer tufts fan away from the middle one.
        head.Ellipsoid({0.06f, 0.17f, 0.06f}, kFeathers, {{tuft * 0.09f, 0.62f, 0.17f}, {20, 0, -tuft * 30}});
    }
}

void Expression(const MeshBuilder& head, Face face) {
    for (const float side : kSides) ShapeEye(head.At({{side * 0.225f, 0.04f, 0.575f}, {-6, side * 16, 0}}), face, side);
    // Drawn for every face: dropped by 28 degrees when the mouth is open and by 5 when it is
    // closed.
    head.Ellipsoid({0.13f, 0.05f, 0.15f}, Hex(0xF07A1E), {{0, -0.21f, 0.61f}, {IsMouthOpen(face) ? 28 : 5, 0, 0}});
}

void Flipper(const MeshBuilder& arm) {
    // Reaches from 0.07 above the joint to 0.61 below it. The part above keeps the shoulder
    // covered while the flipper swings.
    arm.Ellipsoid({0.085f, 0.34f, 0.17f}, kFlippers, {{0, -0.27f, 0}});
}

void Tail(const MeshBuilder& tail) {
    tail.Cone(0.2f, 0.04f, 0.35f, 0.07f, kFlippers, {{0, -0.03f, -0.23f}, {-105, 0, 0}, {1, 1, 0.5f}});
}

}  // namespace

Species Penguin() {
    return {.girth = 0.47f,
            .belly = kWhite,
            .collar = kOrange,
            .skull = Skull,
            .face = Expression,
            .neckwear =
                [](const MeshBuilder& body) {
                    // This body is thicker than the default, 0.47 against 0.39, so the shared
                    // scarf end is moved forward to stay in front of it.
                    ShapeScarfEnd(body.At({{0, 0, 0.05f}}), kOrange);
                },
            .arm = Flipper,
            .foot = [](const MeshBuilder& foot) { ShapeWebbedFoot(foot, kOrange); },
            .tail = Tail};
}

}  // namespace kb::art
