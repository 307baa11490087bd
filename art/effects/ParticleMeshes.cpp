/*
 * Each function shapes its mesh on the first call and keeps it in a static, so later calls return
 * the same pointer. The first argument to Build is the detail in pixels per unit, which decides
 * how many segments a curve gets.
 */
#include "art/effects/ParticleMeshes.h"

#include "art/Palette.h"
#include "art/mesh/MeshBuilder.h"

namespace kb::art::particles {
namespace {

constexpr Paint kSoft = Glowing(kWhite, 0.4f);
// A glow of 1 is above the 0.9 at which a paint stops casting a shadow; the 0.4 of kSoft is below
// it.
constexpr Paint kBright = Glowing(kWhite);

template <class Shapes>
MeshPtr Build(float pixelsPerUnit, Shapes addShapes) {
    const MeshBuilder mesh(pixelsPerUnit);
    addShapes(mesh);
    return mesh.Build();
}

}  // namespace

MeshPtr Ball() {
    static const MeshPtr mesh = Build(40, [](auto& m) { m.Sphere(0.5f, Paint(kWhite, 0.5f, 0.2f)); });
    return mesh;
}

MeshPtr Dot() {
    static const MeshPtr mesh = Build(8, [](auto& m) { m.Sphere(0.5f, Glowing(kWhite, 0.7f)); });
    return mesh;
}

MeshPtr Ember() {
    static const MeshPtr mesh = Build(50, [](auto& m) { m.Sphere(0.5f, Glowing(kWhite, 0.6f)); });
    return mesh;
}

MeshPtr Puff() {
    static const MeshPtr mesh = Build(22, [](auto& m) {
        m.Sphere(0.36f, kSoft);
        // The side balls keep the cluster about 1 across: in x it runs from -0.22 - 0.22 = -0.44
        // to 0.3 + 0.25 = 0.55.
        m.Sphere(0.25f, kSoft, {{0.3f, 0.05f, 0.1f}});
        m.Sphere(0.22f, kSoft, {{-0.22f, 0.2f, 0.16f}});
        m.Sphere(0.23f, kSoft, {{-0.12f, -0.12f, -0.28f}});
    });
    return mesh;
}

MeshPtr Chip() {
    static const MeshPtr mesh = Build(12, [](auto& m) { m.Box({1, 0.3f, 0.45f}, 0.07f, Glowing(kWhite, 0.15f)); });
    return mesh;
}

MeshPtr Paper() {
    static const MeshPtr mesh = Build(10, [](auto& m) {
        // A tile faces up only, so a second one, turned over, gives the slip its other side.
        for (float flip : {0.0f, 180.0f}) m.Tile({1, 0.6f}, Glowing(kWhite, 0.7f), {.euler = {flip, 0, 0}});
    });
    return mesh;
}

MeshPtr Feather() {
    static const MeshPtr mesh = Build(16, [](auto& m) {
        m.Ellipsoid({0.2f, 0.05f, 0.45f}, kSoft);
        m.Box({0.05f, 0.05f, 0.4f}, 0, kSoft, {{0, 0, -0.5f}});
    });
    return mesh;
}

MeshPtr Streak() {
    static const MeshPtr mesh = Build(8, [](auto& m) { m.Ellipsoid({0.13f, 0.13f, 0.5f}, kBright); });
    return mesh;
}

MeshPtr FiveStar() {
    static const MeshPtr mesh = Build(20, [](auto& m) {
        // A patch is flat and faces up; the quarter turn about x stands it upright.
        m.Patch(Star(0.55f, 0.27f), kBright, {.euler = {-90, 0, 0}});
    });
    return mesh;
}

MeshPtr Twinkle() {
    static const MeshPtr mesh = Build(20, [](auto& m) {
        m.Patch(Star(0.55f, 0.17f, 4), kBright, {.euler = {-90, 0, 0}});
    });
    return mesh;
}

MeshPtr Ring() {
    // The segments are fixed here, however large a particle is drawn, so the high detail keeps a
    // widely stretched ring round.
    static const MeshPtr mesh = Build(200, [](auto& m) { m.Ring(0.455f, 0.5f, kBright); });
    return mesh;
}

MeshPtr Flash() {
    static const MeshPtr mesh = Build(20, [](auto& m) { m.Patch(Star(0.5f, 0.2f, 9), kBright); });
    return mesh;
}

MeshPtr Print() {
    static const MeshPtr mesh = Build(20, [](auto& m) { m.Disc(0.5f, Matte(kWhite), {.scale = {0.65f, 1, 1}}); });
    return mesh;
}

}  // namespace kb::art::particles
