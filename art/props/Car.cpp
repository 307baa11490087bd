/*
 * Builds the players' cars and the traffic from one shape. AddCar takes its colour from the seat
 * and AddTrafficCar is given one; both go through AddAnyCar, where having a seat decides the kind
 * and the badge on the roof.
 */
#include <optional>

#include "art/props/Fittings.h"
#include "art/props/Vehicles.h"

namespace kb::art {
namespace {

void ShapeBody(const MeshBuilder& body, Color color) {
    body.Box({1.3f, 0.56f, 2.2f}, 0.25f, color, {{0, 0.52f, 0}});
    body.Box({1.06f, 0.66f, 1.16f}, 0.24f, kGlass, {{0, 0.92f, -0.14f}});
    body.Box({1.1f, 0.2f, 1.02f}, 0.1f, color, {{0, 1.22f, -0.17f}});
    // Slightly wider than the glass, 1.1 against 1.06, so it shows on both sides as a pillar
    // between the windows.
    body.Box({1.1f, 0.5f, 0.12f}, 0.05f, color, {{0, 0.95f, -0.22f}});
    body.Box({0.3f, 0.04f, 0.55f}, 0.02f, kCream, {{0, 0.795f, 0.68f}});
    for (const float side : kSides) {
        body.Ellipsoid({0.15f, 0.15f, 0.08f}, Glowing(Hex(0xFFF8D0), 0.6f), {{side * 0.38f, 0.58f, 1.07f}});
        body.Ellipsoid({0.13f, 0.08f, 0.05f}, Glowing(Hex(0xE8343C), 0.6f), {{side * 0.38f, 0.6f, -1.08f}});
        body.Capsule({-0.5f, 0.32f, side * 1.1f}, {0.5f, 0.32f, side * 1.1f}, 0.1f, kCream);
    }
}

Object& AddAnyCar(Object& parent, Color color, std::optional<int> seat, const ModelOptions& options) {
    // The two kinds need different names even in one colour, because their body meshes differ by
    // the badge.
    const Assembler model(KindOf(seat ? "Car" : "TrafficCar", color), options);
    Object& car = model.AddGroup(parent, "Car");
    model.AddPart(car, "Body", {}, [&](const MeshBuilder& body) {
        ShapeBody(body, color);
        // Turned by 90 degrees about x, the upright badge lies flat at 1.32, the height of the
        // roof's top (1.22 + 0.1).
        if (seat) ShapeBadge(body, *seat, 0.3f, {{0, 1.32f, -0.17f}, kLengthwise});
    });
    AddAxles(model, car, {0.6f, 0.32f, 0.66f});
    return car;
}

}  // namespace

Object& AddCar(Object& parent, int seat, const ModelOptions& options) {
    return AddAnyCar(parent, kSeats.at(seat).color, seat, options);
}

Object& AddTrafficCar(Object& parent, Color color, const ModelOptions& options) {
    return AddAnyCar(parent, color, std::nullopt, options);
}

}  // namespace kb::art
