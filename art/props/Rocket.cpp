/*
 * Builds a rocket with a hull in the seat's colour, a flickering flame and a rider's head at the
 * porthole. The flame is a separate part, so that Flicker can scale it without touching the hull.
 */
#include <cmath>

#include "art/props/Fittings.h"
#include "art/props/Vehicles.h"

namespace kb::art {
namespace {

void ShapeHull(const MeshBuilder& hull, int seat) {
    const Color color = kSeats[seat].color;
    std::vector<Vec2> barrel{{0, 0.35f}, {0.3f, 0.35f}};
    // The barrel is widest at i = 6, with 0.55 at a height of 1.07, and narrows to about 0.47 at
    // 1.53. The nose starts at 1.5 with that same radius, so the two overlap without a step.
    for (int i = 0; i <= 10; ++i) barrel.emplace_back(0.55f * std::cos((i - 6) / 7.3f), 0.38f + i * 0.115f);
    hull.Lathe(barrel, kCream);
    hull.Lathe(
        {{0.47f, 1.5f}, {0.485f, 1.53f}, {0.42f, 1.7f}, {0.32f, 1.88f}, {0.19f, 2.05f}, {0.07f, 2.16f}, {0, 2.19f}},
        color);
    hull.Cone(0.32f, 0.24f, 0.2f, 0.04f, kDark, {{0, 0.28f, 0}});
    // Fins go to both sides and the back; the front, below the porthole, stays free.
    for (const float heading : {0, 90, 180}) {
        hull.Extrude({{0.4f, 0.85f}, {0.75f, 0.5f}, {0.8f, 0.05f}, {0.38f, 0.42f}}, 0.16f, 0.06f, color,
                     {.euler = {0, heading, 0}});
    }
    const MeshBuilder porthole = hull.At({{0, 1.08f, 0.52f}});
    porthole.Torus(0.27f, 0.06f, color, {.euler = kLengthwise});
    porthole.Ellipsoid({0.27f, 0.27f, 0.06f}, kGlass);
}

void ShapeFlame(const MeshBuilder& flame) {
    // Both cones hang down from y 0, so when Flicker stretches the part the flame stays at the
    // nozzle and its tip moves.
    flame.Cone(0.03f, 0.27f, 0.8f, 0.15f, Glowing(kOrange), {{0, -0.4f, 0}});
    flame.Cone(0.02f, 0.17f, 0.48f, 0.1f, Glowing(Hex(0xFFF09A)), {{0, -0.24f, 0.14f}});
}

}  // namespace

Object& AddRocket(Object& parent, int seat, const ModelOptions& options) {
    const Assembler model(KindOf("Rocket", kSeats.at(seat).color), options);
    Object& rocket = model.AddGroup(parent, "Rocket");
    model.AddPart(rocket, "Hull", {}, [&](auto& mesh) { ShapeHull(mesh, seat); });
    model.AddPart(rocket, "Flame", {{0, 0.2f, 0}}, ShapeFlame).Add<Flicker>();
    // The head is flattened to 0.2 in z, against 0.3 across, to fit the shallow porthole.
    AddRider(rocket, seat, model.Inner({.position = {0, 1.05f, 0.6f}, .scale = {0.3f, 0.3f, 0.2f}}));
    return rocket;
}

}  // namespace kb::art
