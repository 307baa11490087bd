/*
 * Picks a species by seat and makes the parts that several species share, each in the space of the
 * joint it is called for.
 */
#include "art/cast/Species.h"

namespace kb::art {

// The order has to agree with the kSeats colours that the species use. Only the chosen maker runs,
// and a seat outside 0 to 3 makes at() throw.
Species SpeciesOf(int seat) {
    return std::array{Fox, Penguin, Frog, Cat}.at(seat)();
}

void ShapeScarfEnd(const MeshBuilder& body, Color color) {
    body.Box({0.16f, 0.3f, 0.07f}, 0.034f, color, {{-0.16f, 0.68f, 0.37f}, {-12, -18, -14}});
}

void ShapeArm(const MeshBuilder& arm, Color fur, Color paw) {
    arm.Capsule(kZero, {0, -0.36f, 0}, 0.1f, fur);
    arm.Sphere(0.135f, paw, {{0, -0.42f, 0}});
}

void ShapeLeg(const MeshBuilder& foot, Color fur) {
    // Leans inwards by 0.02, as the right foot is the one made.
    foot.Capsule({0, 0.04f, -0.04f}, {-0.02f, 0.3f, -0.06f}, 0.095f, fur);
}

void ShapePaw(const MeshBuilder& foot, Color color) {
    foot.Ellipsoid({0.165f, 0.12f, 0.24f}, color, {{0, 0, 0.04f}});
}

void ShapeWebbedFoot(const MeshBuilder& foot, Color color) {
    foot.Ellipsoid({0.165f, 0.085f, 0.24f}, color, {{0, 0, 0.04f}});
    for (const float toe : {-1, 0, 1}) {
        foot.Ellipsoid({0.075f, 0.065f, 0.11f}, color, {{toe * 0.115f, -0.015f, 0.23f}, {0, toe * 22, 0}});
    }
}

}  // namespace kb::art
