/*
 * Builds helicopters with or without a seat from one set of shapes. Both public functions go
 * through AddAnyHelicopter, where a seat selects the kind and puts a badge on each side. The
 * rotors are parts of their own with a Spinner each, so they turn while the body keeps still.
 */
#include <optional>

#include "art/props/Fittings.h"
#include "art/props/Vehicles.h"

namespace kb::art {
namespace {

void ShapeFuselage(const MeshBuilder& body, Color color, std::optional<int> seat) {
    const Vec3 cabin{0.66f, 0.62f, 0.85f};
    body.Ellipsoid(cabin, color, {{0, 0.9f, 0.15f}});
    // Repeats the cabin's radii and position so that the window follows its surface; the two must
    // change together.
    body.Cap(cabin, {0, 0.42f, 1}, 42, Hex(0xD8F4FF), {{0, 0.9f, 0.15f}});
    body.Cone(0.3f, 0.11f, 1.2f, 0.08f, color, {{0, 1.05f, -1}, {-82, 0, 0}});
    body.Box({0.1f, 0.6f, 0.34f}, 0.05f, kOrange, {{0, 1.3f, -1.55f}, {-20, 0, 0}});
    body.Box({0.7f, 0.08f, 0.24f}, 0.04f, kCream, {{0, 1.12f, -1.35f}});
    body.Cylinder(0.1f, 0.35f, kDark, {{0, 1.6f, 0.05f}});
    for (const float side : kSides) {
        // The skid, struts and badge are written once for +x; a side of -1 negates x and mirrors
        // them.
        const MeshBuilder half = body.At({.scale = {side, 1, 1}});
        half.Chain({{0.52f, 0.08f, -0.5f}, {0.52f, 0.08f, 0.7f}, {0.52f, 0.2f, 0.92f}}, 0.07f, kDark);
        for (const float z : {-0.2f, 0.45f}) half.Capsule({0.52f, 0.1f, z}, {0.35f, 0.5f, z}, 0.05f, kDark);
        if (seat) ShapeBadge(half, *seat, 0.2f, {{0.64f, 0.88f, 0}, {0, 96, 0}});
    }
}

void ShapeRotor(const MeshBuilder& rotor) {
    rotor.Sphere(0.17f, kOrange, {{0, 0.06f, 0}});
    // Each bar spans the whole rotor, so two of them, 90 degrees apart, make four blades.
    for (const float heading : {35, 125}) {
        const MeshBuilder blade = rotor.At({.euler = {0, heading, 0}});
        blade.Box({2.6f, 0.08f, 0.26f}, 0.04f, kGunmetal);
        for (const float side : kSides) blade.Box({0.36f, 0.1f, 0.28f}, 0.045f, kOrange, {{side * 1.2f, 0, 0}});
    }
}

void ShapeTailRotor(const MeshBuilder& rotor) {
    // The bars pass on either side of the tail fin: it reaches 0.05 from the middle, and they
    // begin at 0.06.
    for (const float side : kSides) rotor.Box({0.04f, 0.6f, 0.1f}, 0.02f, kGunmetal, {{side * 0.08f, 0, 0}});
    rotor.Capsule({-0.08f, 0, 0}, {0.08f, 0, 0}, 0.06f, kCream);
}

Object& AddAnyHelicopter(Object& parent, Color color, std::optional<int> seat, const ModelOptions& options) {
    const Assembler model(KindOf(seat ? "Helicopter" : "PlainHelicopter", color), options);
    Object& helicopter = model.AddGroup(parent, "Helicopter");
    model.AddPart(helicopter, "Body", {}, [&](auto& mesh) { ShapeFuselage(mesh, color, seat); });
    model.AddPart(helicopter, "Rotor", {{0, 1.74f, 0.05f}}, ShapeRotor).Add<Spinner>();
    // Spins about x, the line through the fin, in place of the Spinner's default of 900 degrees a
    // second about y, which the main rotor keeps.
    model.AddPart(helicopter, "TailRotor", {{0, 1.42f, -1.6f}}, ShapeTailRotor).Add<Spinner>({{1100, 0, 0}});
    return helicopter;
}

}  // namespace

Object& AddHelicopter(Object& parent, int seat, const ModelOptions& options) {
    return AddAnyHelicopter(parent, kSeats.at(seat).color, seat, options);
}

Object& AddPlainHelicopter(Object& parent, Color color, const ModelOptions& options) {
    return AddAnyHelicopter(parent, color, std::nullopt, options);
}

}  // namespace kb::art
