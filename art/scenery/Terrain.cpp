/*
 * Adds ground, islands, floors, rocks and hills to a mesh. The floors divide their size into a
 * whole number of parts and stretch these to fit, and the island lines its edge with overlapping
 * rounded pieces. Where something is varied at random, the generator is local and seeded from the
 * input or a constant, so that the same arguments give the same shape.
 */
#include "art/scenery/Terrain.h"

#include <algorithm>
#include <cmath>

#include "art/scenery/Layout.h"

namespace kb::art {
namespace {

constexpr float kHorizon = 250;

// Rounds to the nearest whole number but gives at least 1, so callers can divide by the result: 10
// in parts of 3 gives 3, and 1 in parts of 4 gives 1.
int PartsOf(float whole, float part) {
    return std::max(1, static_cast<int>(std::lround(whole / part)));
}

}  // namespace

void AddGround(const MeshBuilder& mesh, Color color, const Pose& pose, const std::vector<Outline>& holes) {
    mesh.Patch(Circle(kHorizon, 16), Matte(color), pose, holes);
}

void AddIsland(const MeshBuilder& mesh, const Outline& outline, const IslandStyle& style, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const float lip = style.lipWidth;
    const Outline edge = Grown(outline, lip * 0.5f);
    at.Patch(outline, Matte(style.top));
    // The outline is cut out of the slab, because the patch above already fills it at the same
    // height.
    at.Slab(edge, style.height, 0, Matte(style.lip), {}, {outline});

    Generator random(outline.size());
    for (const Stretch& stretch : Divide(Closed(edge), lip * 1.5f)) {
        const float length = stretch.Length(), shade = random.Float(0, 0.22f);
        const MeshBuilder part = at.At(stretch.Middle(-lip * 0.2f)).WithoutShadow();
        // The lathe's unit profile is stretched to 1.36 times the length of its piece, so
        // neighbours overlap and hide the joints. With a lip of 0.8 it bulges 0.44 beyond the
        // edge, which is itself 0.4 out, and rises 0.13 above the top.
        part.WithDetail(mesh.Detail() * 0.7f)
            .Lathe({{0.8f, -0.7f}, {1, 0}, {0.72f, 0.7f}, {0, 1}}, Matte(style.lip),
                   {.scale = {lip * 0.55f, lip * 0.36f, length * 0.68f}});
        // The column hangs from the height of the part, 0.2 lips down, and is shortened by as
        // much. At a height of 3 and a lip of 0.8 it is 2.84 long and ends at -3, level with the
        // slab.
        part.WithDetail(mesh.Detail() * 0.15f)
            .Lathe({{1, -1}, {1, 0}}, Matte(Lighter(style.cliff, shade)),
                   {.scale = {lip * 0.42f, style.height - lip * 0.2f, length * 0.62f}});
    }
}

void AddCheckeredFloor(const MeshBuilder& mesh, Vec2 size, float square, Color light, Color dark, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    // A floor of 10 by 7 with squares of 2 gets 5 columns and 4 rows, so each piece is 2 by 1.75.
    const int columns = PartsOf(size.x, square), rows = PartsOf(size.y, square);
    // Neighbours work out a shared corner from the same numbers, so no gap can open between them.
    const auto corner = [&](int column, int row) { return size * (Vec2(column, row) / Vec2(columns, rows) - 0.5f); };
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            at.Patch({corner(x, z), corner(x + 1, z), corner(x + 1, z + 1), corner(x, z + 1)},
                     Matte((x + z) % 2 ? dark : light));
        }
    }
}

void AddPlankFloor(const MeshBuilder& mesh, Vec2 size, float plankWidth, Color wood, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const int rows = PartsOf(size.y, plankWidth);
    const float width = size.y / rows, seam = width * 0.05f, right = size.x / 2;
    const Color grain = wood * Hex(0xD9B8A0);
    Generator random(rows);
    for (int row = 0; row < rows; ++row) {
        const float z = (row + 0.5f) * width - size.y / 2;
        // The seam lies within its own row, along the edge towards -z, and one layer up so that it
        // does not flicker against the planks.
        at.Tile({size.x, seam}, Matte(grain), {{0, kLayer, z - (width - seam) / 2}});
        for (float from = -right; from < right;) {
            // A plank is 3 to 7 widths long, but the last is cut at the right edge. That lands
            // `from` exactly on `right`, which ends the loop.
            const float to = std::min(from + width * random.Float(3, 7), right), shade = random.Float(0, 0.3f);
            at.Tile({to - from, width}, Matte(Mix(wood, grain, shade)), {{(from + to) / 2, 0, z}});
            at.Tile({seam, width}, Matte(grain), {{to - seam / 2, kLayer, z}});
            from = to;
        }
    }
}

void AddRock(const MeshBuilder& mesh, const Pose& pose, Color stone) {
    const MeshBuilder at = mesh.At(pose).WithDetail(mesh.Detail() * 0.7f);
    // Both boxes reach about 0.2 below the pose, which keeps their tilted undersides in the
    // ground.
    at.Box({1.6f, 1.3f, 1.35f}, 0.45f, Matte(stone), {{-0.25f, 0.42f, 0}, {6, 25, 8}});
    at.Box({0.95f, 0.8f, 0.9f}, 0.3f, Matte(Lighter(stone, 0.15f)), {{0.75f, 0.2f, -0.45f}, {10, 60, 0}});
}

void AddSnowyRock(const MeshBuilder& mesh, const Pose& pose) {
    AddRock(mesh, pose);
    const MeshBuilder at = mesh.At(pose).WithoutShadow();
    // The snow is placed by hand on the tops of the two boxes in AddRock, so it must be moved
    // along with them.
    at.Ellipsoid({0.74f, 0.3f, 0.68f}, Matte(kSnow), {{-0.3f, 1.04f, 0}});
    at.Ellipsoid({0.4f, 0.16f, 0.38f}, Matte(kSnow), {{0.76f, 0.6f, -0.44f}});
}

void AddPebble(const MeshBuilder& mesh, const Pose& pose, Color stone) {
    mesh.At(pose).WithoutShadow().WithDetail(1).Lathe({{0.32f, 0}, {0.24f, 0.22f}, {0, 0.3f}}, Matte(stone));
}

void AddMound(const MeshBuilder& mesh, const Pose& pose, Color color) {
    mesh.At(pose).WithoutShadow().Lathe({{3, 0}, {2.3f, 0.75f}, {1.2f, 1.25f}, {0, 1.4f}}, Matte(color));
}

void AddMesa(const MeshBuilder& mesh, const Pose& pose, Color stone) {
    constexpr int kSteps = 4;
    constexpr float kStep = 0.9f;
    const MeshBuilder at = mesh.At(pose).WithDetail(mesh.Detail() * 0.5f);
    // The constant seed gives every mesa the same plan; only pose and colour tell them apart.
    Generator random(3);
    const Outline plan = Blob({3.1f, 2.8f}, random, 0.07f, 10);
    for (int i = 0; i < kSteps; ++i) {
        const float width = 1 - 0.13f * i;
        const Color layer = i % 2 ? Mix(stone, kSand, 0.08f * i) : Darker(stone, 0.08f);
        // Layer tops are 0.9 apart but each slab is 1 thick, so it sinks 0.1 into the one below.
        // The tops run from 0.9 to 3.6, while the widths shrink from 1 to 0.61.
        at.Slab(plan, kStep + 0.1f, 0.2f, Matte(layer), {{0, kStep * (i + 1), 0}, kZero, {width, 1, width}});
    }
}

void AddMountain(const MeshBuilder& mesh, const Pose& pose, Color stone, Paint cap) {
    const MeshBuilder at = mesh.At(pose).WithoutShadow().WithDetail(std::min(mesh.Detail(), 0.8f));
    // The stone stops at a height of 9, still 3 from the axis; the cap carries the peak on to
    // 12.2.
    at.Lathe({{10, 0}, {6, 4.5f}, {3, 9}}, Matte(stone));
    at.Drape(4.4f, 1.2f, 4.2f, cap, {{0, 7.5f, 0}});
    at.Lathe({{1.4f, 11.4f}, {0.9f, 12}, {0, 12.2f}}, cap);
}

}  // namespace kb::art
