/*
 * Builds a boat as a group of separate parts: a hull in the seat's colour, a motor, and a rider's
 * head. AddBoat looks up the seat and sets up the assembler, then gives it a shaping function for
 * each part. The hull's three slabs share one outline at different scales.
 */
#include <cmath>

#include "art/props/Fittings.h"
#include "art/props/Vehicles.h"

namespace kb::art {
namespace {

// Runs up the starboard edge from the stern at (0.5, -1), adds the bow at (0, 1.3), then comes
// back with x negated, so the 21 points go round in one direction. The angle stops at 80 degrees:
// at 90 the cosine could round below zero, and pow would give NaN.
Outline Deck(float scale) {
    Outline starboard{{0.5f, -1}};
    for (int i = 0; i < 9; ++i) {
        const float along = i / 9.0f, angle = along * kPi / 2;
        starboard.emplace_back(0.58f * std::pow(std::cos(angle), 0.8f),
                               1.45f * std::sin(angle) * (along * 0.25f + 0.75f) - 0.2f);
    }
    Outline deck = starboard;
    deck.emplace_back(0, 1.3f);
    for (auto point = starboard.rbegin(); point != starboard.rend(); ++point) deck.emplace_back(-point->x, point->y);
    for (Vec2& point : deck) point *= scale;
    return deck;
}

void ShapeHull(const MeshBuilder& hull, int seat) {
    const Color color = kSeats[seat].color;
    hull.Slab(Deck(0.78f), 0.42f, 0.17f, kCream, {{0, 0.4f, 0}});
    hull.Slab(Deck(1), 0.36f, 0.12f, color, {{0, 0.66f, 0}});
    hull.Slab(Deck(0.8f), 0.1f, 0.03f, Hex(0xF5CD8F), {{0, 0.7f, 0}});
    hull.Box({0.86f, 0.36f, 0.08f}, 0.04f, kGlass, {{0, 0.86f, 0.36f}, {-28, 0, 0}});
    hull.Ellipsoid({0.3f, 0.25f, 0.28f}, color, {{0, 0.76f, -0.25f}});
}

void ShapeMotor(const MeshBuilder& motor) {
    motor.Box({0.42f, 0.5f, 0.4f}, 0.14f, kDark, {{0, 0, -0.1f}});
    motor.Capsule({0, 0, -0.15f}, {0, -0.55f, -0.17f}, 0.07f, kSteel);
}

}  // namespace

Object& AddBoat(Object& parent, int seat, const ModelOptions& options) {
    const Assembler model(KindOf("Boat", kSeats.at(seat).color), options);
    Object& boat = model.AddGroup(parent, "Boat");
    model.AddPart(boat, "Hull", {}, [&](auto& mesh) { ShapeHull(mesh, seat); });
    model.AddPart(boat, "Motor", {{0, 0.72f, -1.06f}}, ShapeMotor);
    // Carries no mesh; it marks a point behind the motor, at z -1.35 against -1.06.
    boat.AddChild("Wake", {{0, 0.2f, -1.35f}});
    AddRider(boat, seat, model.Inner({{0, 1.22f, -0.25f}, {-15, 0, 0}, Vec3(0.68f)}));
    return boat;
}

}  // namespace kb::art
