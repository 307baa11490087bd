/*
 * Builds an office chair in two parts, a base on castors and a swivel with the cushion, back and
 * arms, so the upper part can turn while the legs stay put. The Seat object belongs to the swivel
 * and turns with it.
 */
#include "art/props/Fittings.h"
#include "art/props/Vehicles.h"

namespace kb::art {
namespace {

void ShapeBase(const MeshBuilder& base) {
    for (int i = 0; i < 5; ++i) {
        const MeshBuilder leg = base.At({.euler = {0, i * 72, 0}});
        leg.Capsule({0, 0.3f, 0}, {0, 0.22f, 0.62f}, 0.07f, kSteel);
        // A castor of radius 0.12 at a height of 0.12 just touches the ground.
        leg.Sphere(0.12f, kDark, {{0, 0.12f, 0.62f}});
    }
    // The column ends at 0.77, inside the cushion that begins at 0.71, so no gap shows between the
    // parts.
    base.Cylinder(0.09f, 0.5f, kDark, {{0, 0.52f, 0}});
}

void ShapeSwivel(const MeshBuilder& swivel, Color color) {
    swivel.Box({1.05f, 0.26f, 1}, 0.12f, color, {{0, 0.84f, 0}});
    swivel.Box({0.95f, 0.9f, 0.24f}, 0.12f, color, {{0, 1.55f, -0.52f}, {-8, 0, 0}});
    swivel.Capsule({0, 0.8f, -0.5f}, {0, 1.3f, -0.62f}, 0.07f, kDark);
    for (const float side : kSides) {
        swivel.Capsule({side * 0.55f, 0.85f, -0.1f}, {side * 0.6f, 1.2f, -0.1f}, 0.05f, kDark);
        swivel.Box({0.16f, 0.1f, 0.62f}, 0.05f, kDark, {{side * 0.6f, 1.22f, 0}});
    }
}

}  // namespace

Object& AddOfficeChair(Object& parent, Color color, const ModelOptions& options) {
    const Assembler model(KindOf("OfficeChair", color), options);
    Object& chair = model.AddGroup(parent, "OfficeChair");
    model.AddPart(chair, "Base", {}, ShapeBase);
    model.AddPart(chair, "Swivel", {}, [&](auto& mesh) { ShapeSwivel(mesh, color); })
        .AddChild("Seat", {{0, 0.97f, 0.1f}});
    return chair;
}

}  // namespace kb::art
