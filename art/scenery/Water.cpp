/*
 * Adds water, shores and what floats on them to a mesh. Shallows and ponds are made of flat bands
 * that meet edge to edge, one layer above the pose. Ripples, cracks and the rings around floes and
 * buoys lie two or three layers up, so that they can be laid over such water without flickering.
 */
#include "art/scenery/Water.h"

#include "art/scenery/Layout.h"

namespace kb::art {
namespace {

void AddBand(const MeshBuilder& at, const Outline& outline, float from, float to, Color color) {
    // The smaller outline is cut out of the larger. Sorting the two lets a negative width work:
    // from 0 to -0.9 fills the strip just inside the outline.
    at.Patch(Grown(outline, std::max(from, to)), Matte(color), {}, {Grown(outline, std::min(from, to))});
}

void AddLine(const MeshBuilder& at, const Stretch& line, Paint paint) {
    at.Tile({0.09f, line.Length() + 0.04f}, paint, line.Middle(2 * kLayer));
}

}  // namespace

void AddShallows(const MeshBuilder& mesh, const Outline& outline, float width, Color water, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose).At({{0, kLayer, 0}});
    AddBand(at, outline, 0, width * 0.45f, Mix(water, kShallows, 0.95f));
    // This starts where the foam ends, so the two do not overlap: at a width of 2 they meet at
    // 0.9.
    AddBand(at, outline, width * 0.45f, width, Mix(water, kShallows, 0.25f));
}

void AddPond(const MeshBuilder& mesh, const Outline& outline, const Pose& pose, Color water, Color beach) {
    const MeshBuilder at = mesh.At(pose).At({{0, kLayer, 0}});
    AddBand(at, outline, 0, 0.8f, beach);
    AddBand(at, outline, -0.6f, 0, Lighter(water, 0.5f));
    // The open water begins 0.6 inside the outline, so a pond has to be more than 1.2 across to
    // show any.
    at.Patch(Grown(outline, -0.6f), Matte(water));
}

void AddFloe(const MeshBuilder& mesh, Generator& random, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose).WithoutShadow().WithDetail(std::min(mesh.Detail(), 8.0f));
    const Outline plan = Blob({1.1f, 0.85f}, random, 0.1f, 7);
    at.Patch(Grown(plan, 0.45f), Matte(Mix(kWater, kShallows, 0.6f)), {{0, 3 * kLayer, 0}});
    // The ice stands 0.3 above the surface and reaches 0.2 below it, which hides its underside.
    at.Slab(plan, 0.5f, 0.1f, Matte(Hex(0xEAF6FF)), {{0, 0.3f, 0}});
}

void AddRipple(const MeshBuilder& mesh, const Pose& pose, Color color) {
    const MeshBuilder at = mesh.At(pose);
    const std::vector<Vec2> wave{{-1.2f, 0}, {-0.4f, 0.18f}, {0.4f, -0.1f}, {1.2f, 0.1f}};
    at.Ribbon(wave, 0.14f, Matte(color), {{-0.3f, 2 * kLayer, 0.3f}});
    at.Ribbon(wave, 0.18f, Matte(color), Spot({0.6f, 2 * kLayer, -0.3f}, 0.65f));
}

void AddCrack(const MeshBuilder& mesh, Generator& random, const Pose& pose, Paint paint) {
    const MeshBuilder at = mesh.At(pose);
    Vec2 from{-2, 0};
    // The alternating side makes the zigzag. Four steps of 0.7 to 1.2 from -2 end between 0.8 and
    // 2.8, so the length varies from 2.8 to 4.8.
    for (float side : {1.0f, -1.0f, 1.0f, -1.0f}) {
        const Vec2 to{from.x + random.Float(0.7f, 1.2f), side * random.Float(0.1f, 0.4f)};
        AddLine(at, {from, to}, paint);
        // A fork leaves from the bend and goes on outwards, on the side to which the crack has
        // just turned.
        if (random.Chance(0.6f)) AddLine(at, {to, to + Vec2{0.3f, side * 0.8f}}, paint);
        from = to;
    }
}

void AddBuoy(const MeshBuilder& mesh, const Pose& pose, Color color) {
    const MeshBuilder at = mesh.At(pose);
    at.Ring(0.7f, 1.05f, Matte(kShallows), {{0, 2 * kLayer, 0}});
    at.Lathe({{0.75f, 0}, {0.8f, 0.25f}, {0.68f, 0.45f}, {0.5f, 0.5f}, {0.42f, 0.9f}}, color);
    // Each part starts at the radius and height where the one below ends, so change such a pair of
    // points together.
    at.Lathe({{0.42f, 0.9f}, {0.33f, 1.35f}}, kCream);
    at.Lathe({{0.33f, 1.35f}, {0.25f, 1.75f}, {0, 1.8f}}, color);
    at.Sphere(0.24f, Glowing(kLamplight), {{0, 1.95f, 0}});
}

}  // namespace kb::art
