/*
 * Builds a house, a barn and a city building of variable size from boxes, extruded profiles and
 * tiles, all appended to the caller's builder. Each function first moves that builder to the pose
 * and then works in local space, with the ground at y = 0 and the front towards -z. AddRoofSlopes
 * and AddWindows expect a builder that their caller has already placed. Only the city building
 * draws random numbers, so its look depends on the state of the generator passed in.
 */
#include "art/scenery/Buildings.h"

#include <algorithm>

#include "art/scenery/Layout.h"

namespace kb::art {
namespace {

// Turns a flat piece that faces up so that it faces -z.
constexpr Vec3 kUpright{-90, 0, 0};

// Two slopes, mirrored, each along a line in x and y that starts nearer the eaves.
void AddRoofSlopes(const MeshBuilder& at, Vec2 from, Vec2 to, float depth, Color color) {
    const Vec2 along = to - from;
    for (float side : {-1.0f, 1.0f}) {
        // The extra 0.35 adds 0.175 at either end of a slope, so the two cross at the ridge
        // without a gap and overhang at the eaves.
        at.At({.scale = {side, 1, 1}})
            .Box({Length(along) + 0.35f, 0.45f, depth}, 0.2f, Paint(color, 0.4f),
                 {Vec3((from + to) / 2.0f, 0), {0, 0, Degrees(std::atan2(along.y, along.x))}});
    }
}

// On a wall that faces -z from the builder's origin.
void AddWindows(const MeshBuilder& wall, Generator& random, float width, const CityBuildingStyle& style) {
    // With the default style, 6 / 2 - 0.2 = 2.8 gives two columns and 10 / 2 - 0.2 = 4.8 gives
    // four rows. A narrow wall still gets one column, but a wall lower than 1.2 storeys gets no
    // windows.
    const int columns = std::max(1, static_cast<int>(width / style.storey - 0.2f));
    const int rows = static_cast<int>(style.size.y / style.storey - 0.2f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Paint pane = random.Chance(style.litShare) ? Glowing(kLamplight) : Matte(Darker(style.wall, 0.45f));
            const Vec3 centre = Vec3{column - (columns - 1) / 2.0f, row + 0.6f, -0.02f} * style.storey;
            wall.Tile(Vec2{0.5f, 0.55f} * style.storey, pane, {centre, kUpright});
        }
    }
}

}  // namespace

void AddHouse(const MeshBuilder& mesh, const Pose& pose, Color wall, Color roof) {
    const MeshBuilder at = mesh.At(pose), trim = at.WithoutShadow();
    at.Extrude({{-1.8f, 0}, {1.8f, 0}, {1.8f, 2.2f}, {0, 3.6f}, {-1.8f, 2.2f}}, 3.6f, 0.1f, Matte(wall));
    AddRoofSlopes(at, {2.2f, 2.2f}, {0, 3.9f}, 4.2f, roof);
    at.Box({0.7f, 1.5f, 0.7f}, 0.12f, Matte(Hex(0xB8574A)), {{1.1f, 3.8f, 0.7f}});
    at.Box({0.9f, 0.28f, 0.9f}, 0.12f, Matte(roof), {{1.1f, 4.6f, 0.7f}});
    trim.Box({0.95f, 1.6f, 0.2f}, 0.08f, Hex(0x7A4330), {{0, 0.8f, -1.82f}});
    trim.Disc(0.3f, Glowing(kLamplight), {{0, 2.5f, -1.83f}, kUpright});
    for (float side : {-1.0f, 1.0f}) {
        trim.Box({0.7f, 0.78f, 0.16f}, 0.07f, Glowing(kLamplight), {{side * 1.18f, 1.4f, -1.82f}});
        trim.Box({0.16f, 0.78f, 1.2f}, 0.07f, Glowing(kLamplight), {{side * 1.9f, 1.3f, 0}});
    }
}

void AddBarn(const MeshBuilder& mesh, const Pose& pose, Color wall, Color roof) {
    const MeshBuilder at = mesh.At(pose), front = at.At({{0, 0, -3.5f}}).WithoutShadow();
    at.Extrude({{-3.4f, 0}, {3.4f, 0}, {3.4f, 3}, {2.2f, 5}, {0, 6}, {-2.2f, 5}, {-3.4f, 3}}, 7, 0.1f, Matte(wall));
    AddRoofSlopes(at, {3.8f, 2.8f}, {2.35f, 5.2f}, 7.7f, roof);
    AddRoofSlopes(at, {2.35f, 5.2f}, {0, 6.25f}, 7.8f, Lighter(roof, 0.12f));
    front.Box({3.4f, 3.1f, 0.14f}, 0.06f, Matte(kCream), {{0, 1.5f, 0}});
    front.Box({2.8f, 2.7f, 0.2f}, 0, Matte(Darker(wall, 0.2f)), {{0, 1.4f, 0}});
    // The door is 2.8 by 2.7, and the arctangent of 2.7 / 2.8 is about 44 degrees, so the two
    // boards cross along its diagonals.
    for (float side : {-1.0f, 1.0f})
        front.Box({3.8f, 0.28f, 0.3f}, 0, Matte(kCream), {{0, 1.4f, 0}, {0, 0, side * 44}});
    front.Disc(0.7f, Matte(kCream), {{0, 4.3f, -0.03f}, kUpright});
    front.Disc(0.48f, Glowing(kLamplight), {{0, 4.3f, -0.06f}, kUpright});
}

void AddCityBuilding(const MeshBuilder& mesh, Generator& random, const CityBuildingStyle& style, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const Vec3 size = style.size;
    const float ledge = style.storey * 0.2f;
    at.Box(size, ledge / 2, Matte(style.wall), {{0, size.y / 2, 0}});
    at.Box({size.x + ledge, ledge * 1.4f, size.z + ledge}, ledge / 2, Matte(Lighter(style.wall, 0.35f)),
           {{0, size.y, 0}});
    at.Tile({size.x - ledge, size.z - ledge}, Matte(Darker(style.wall, 0.15f)), {{0, size.y + ledge * 0.8f, 0}});
    const Vec3 vent{size.x * random.Float(-0.25f, 0.25f), size.y + ledge * 1.5f, size.z * random.Float(-0.25f, 0.25f)};
    at.Box(Vec3{4, 2, 3} * ledge, ledge / 2, Matte(kSteel), {vent});
    for (int side = 0; side < 4; ++side) {
        // Sides 1 and 3 look along x, so width and depth trade places. The turn comes before the
        // shift, so that -z points out of the side being built.
        const float width = side % 2 ? size.z : size.x, depth = side % 2 ? size.x : size.z;
        AddWindows(at.At({.euler = {0, side * 90, 0}}).At({{0, 0, -depth / 2}}), random, width, style);
    }
}

}  // namespace kb::art
