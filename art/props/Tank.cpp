/*
 * Builds a tank whose parts are nested for aiming: the barrel hangs from the turret and the turret
 * from the tank. Turning the turret therefore carries the barrel, its Muzzle and the rider's head,
 * while the hull stays put.
 */
#include "art/props/Fittings.h"
#include "art/props/Vehicles.h"

namespace kb::art {
namespace {

void ShapeHull(const MeshBuilder& hull, Color color) {
    hull.Box({1.2f, 0.58f, 1.76f}, 0.2f, color, {{0, 0.54f, 0}});
    for (const float side : kSides) {
        const MeshBuilder track = hull.At({{side * 0.72f, 0.28f, 0}});
        // Half the height of 0.56 equals the track's offset of 0.28, so it stands on the ground.
        track.Box({0.48f, 0.56f, 2}, 0.24f, kDark);
        for (const float z : {-0.62f, 0.0f, 0.62f})
            track.Cone(0.18f, 0.18f, 0.53f, 0.01f, kSteel, {{0, 0, z}, kAcross});
        // Seven cleats from z -0.75 to 0.75, centred on the track's top face so that half of each
        // stands out.
        for (int i = -3; i <= 3; ++i) track.Box({0.46f, 0.07f, 0.11f}, 0.011f, kGunmetal, {{0, 0.28f, i * 0.25f}});
        hull.Box({0.36f, 0.14f, 1.3f}, 0.06f, color, {{side * 0.64f, 0.64f, 0}});
        hull.Sphere(0.1f, Glowing(Hex(0xFFF3B0), 0.6f), {{side * 0.33f, 0.62f, 0.86f}});
    }
}

void ShapeBarrel(const MeshBuilder& barrel, Color color) {
    // Kept along z from the turret's middle, so the part pitches about that point. The tube starts
    // at 0.45, hidden inside the turret, whose radius is at least 0.58.
    barrel.Cylinder(0.16f, 0.9f, kGunmetal, {{0, 0, 0.9f}, kLengthwise});
    barrel.Cylinder(0.23f, 0.32f, color, {{0, 0, 1.33f}, kLengthwise});
    barrel.Disc(0.12f, Matte(kInk), {{0, 0, 1.5f}, kLengthwise});
}

}  // namespace

Object& AddTank(Object& parent, int seat, const ModelOptions& options) {
    const SeatStyle& style = kSeats.at(seat);
    const Assembler model(KindOf("Tank", style.color), options);
    Object& tank = model.AddGroup(parent, "Tank");
    model.AddPart(tank, "Hull", {}, [&](auto& mesh) { ShapeHull(mesh, style.color); });
    Object& turret = model.AddPart(tank, "Turret", {{0, 0.8f, -0.08f}}, [&](const MeshBuilder& mesh) {
        mesh.Cone(0.66f, 0.58f, 0.48f, 0.18f, style.shade, {{0, 0.2f, 0}});
    });
    // The muzzle sits at 1.53, just beyond the dark disc at 1.5 that closes the barrel.
    model.AddPart(turret, "Barrel", {{0, 0.22f, 0}}, [&](auto& mesh) { ShapeBarrel(mesh, style.color); })
        .AddChild("Muzzle", {{0, 0, 1.53f}});
    AddRider(turret, seat, model.Inner({{0, 0.76f, -0.03f}, {-15, 0, 0}, Vec3(0.78f)}));
    return tank;
}

}  // namespace kb::art
