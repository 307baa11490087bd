/*
 * Holds what the vehicles share: kind names that include the colour, seat badges, and pairs of
 * rolling axles.
 */
#include "art/props/Fittings.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "art/props/MovingParts.h"

namespace kb::art {

std::string KindOf(const char* model, Color color) {
    return fmt::format("{} {} {} {}", model, color.r, color.g, color.b);
}

void ShapeBadge(const MeshBuilder& mesh, int seat, float radius, const Pose& pose) {
    mesh.Extrude(Emblem(seat, radius), 0.05f, 0, kCream, pose);
}

void AddAxles(const Assembler& model, Object& vehicle, Vec3 wheel) {
    // The wheel's y is both its radius and the height of its centre, so the tyres touch the ground
    // at y 0.
    const float radius = wheel.y;
    const auto shape = [&](const MeshBuilder& axle) {
        for (const float side : kSides) {
            const MeshBuilder hub = axle.Finer(1.6f).At({{side * wheel.x, 0, 0}, kAcross});
            hub.Cylinder(radius, radius * 0.75f, kDark);
            hub.Cone(radius * 0.52f, radius * 0.52f, radius * 0.82f, 0.01f, kCream);
            // The bar across the hub is not round, so the wheel's rolling can be seen. It is the
            // widest layer, at 0.85 of the radius against 0.82 and 0.75, and so stands out from
            // the others.
            hub.Box({radius * 0.7f, radius * 0.85f, radius * 0.16f}, 0, kCreamLip);
        }
    };
    for (const float end : kSides) {
        model.AddPart(vehicle, end < 0 ? "RearAxle" : "FrontAxle", {{0, radius, end * wheel.z}}, shape)
            .Add<Axle>({.wheelRadius = radius});
    }
}

}  // namespace kb::art
