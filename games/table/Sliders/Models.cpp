/*
 * Builds the course's meshes and dresses the chairs with a seated animal. Each mesh function fills
 * a MeshBuilder of its own and returns the built mesh, so they share no state and can be called in
 * any order. The shapes are for show: Scene.cpp adds the matching colliders separately, working
 * from the same Course.h constants. A change to a wall, the bench or the ramp here therefore needs
 * the same change there, or chairs will bump into things that aren't drawn.
 */
#include "games/table/Sliders/Models.h"

#include <cmath>

#include "art/Palette.h"
#include "art/cast/Character.h"
#include "art/props/Vehicles.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Plants.h"
#include "games/table/Sliders/Course.h"
#include "games/table/Sliders/PlayerPhysicsController.h"

namespace kb::Sliders {

using namespace art;

namespace {

constexpr Color kCarpet = Hex(0x5C7FB8);
constexpr Color kCarpetDark = Hex(0x4A6AA3);
constexpr Color kWallPaint = Hex(0xF2E6D0);
constexpr Color kSkirting = Hex(0x8A6A4A);
constexpr Color kRingColors[] = {Hex(0xFFFFFF), Hex(0x4FC3F7), Hex(0xFFD54F), Hex(0xFF5D51)};

// Scene.cpp has the same height and thickness for the wall colliders. The two pairs must stay
// equal.
constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 0.5f;

void AddSideWall(const MeshBuilder& mesh, float side, float from, float to) {
    const float length = to - from;
    // Half the thickness is added outward, so the wall's inner face lies exactly at kHalfWidth and
    // the corridor keeps its full width.
    const Vec3 centre{side * (kHalfWidth + kWallThickness / 2), kWallHeight / 2, (from + to) / 2};
    mesh.Box({kWallThickness, kWallHeight, length}, 0.12f, kWallPaint, {centre});
    // The skirting is 0.06 thicker than the wall around the same centre, so it stands out 0.03 on
    // both faces instead of sharing a plane with the paint.
    mesh.Box({kWallThickness + 0.06f, 0.2f, length}, 0.05f, kSkirting, {{centre.x, 0.1f, centre.z}});
}

}  // namespace

Animator& AddChairLooks(Object& chair, int seat, Detail detail) {
    const SeatStyle& style = kSeats.at(seat);
    // A little larger than life, so that the chair fills its body and reads from the far end of the corridor.
    Object& model = AddOfficeChair(chair, style.color, {.pose = {kZero, kZero, Vec3(1.3f)}, .detail = detail});
    // The sitter hangs under the chair model's "Seat", so the chair's scale of 1.3 acts on top of
    // its own 0.8: 1.3 * 0.8 = 1.04, before any scale of the seat itself. The child must exist, as
    // it is dereferenced straight away.
    const Ref<Object> place = model.FindChild("Seat");
    // "Shoot" and "Win" are the flags that the chair's controllers set by name, so the strings
    // must match theirs. PlayerPhysicsController sets "Shoot" and the Shooting behaviour clears it
    // when the state is left, while PlayerController both sets and clears "Win".
    Object& sitter = AddCharacter(*place, seat,
                                  {.pose = {kZero, kZero, Vec3(0.8f)},
                                   .controller = MakeController({
                                       {"Sit", clips::Sit()},
                                       {"Shooting", clips::SitPush(), "Shoot", {Behaviour<Shooting>()}},
                                       {"Win", clips::SitCheer(), "Win"},
                                   }),
                                   .ring = false,
                                   .lookUp = 30,
                                   .detail = detail});
    return *sitter.Get<Animator>();
}

MeshPtr CorridorMesh() {
    const MeshBuilder mesh(20);
    const float length = kCourseEnd - kCourseStart;
    // Carpet tiles, in two shades, with a strip down the middle.
    for (float z = kCourseStart; z < kCourseEnd - 0.1f; z += 2) {
        // Both loops stop 0.1 short of the edge, so that a rounding error in the running sum can't
        // add a row or column outside the floor.
        for (float x = -kHalfWidth; x < kHalfWidth - 0.1f; x += 2) {
            // Column and row numbers are added, and an odd sum is dark: column 1 of row 2 gives 3,
            // a dark tile, and its neighbours in column 0 and column 2 give even sums.
            const bool dark = (static_cast<int>((x + kHalfWidth) / 2) + static_cast<int>((z - kCourseStart) / 2)) % 2;
            mesh.Tile({2, 2}, Matte(dark ? kCarpetDark : kCarpet), {{x + 1, 0, z + 1}});
        }
    }
    // The slab's top is at -0.31 + 0.3 = -0.01, just under the carpet tiles at 0, so the two
    // surfaces don't flicker through each other.
    mesh.Box({2 * kHalfWidth, 0.6f, length}, 0.05f, Matte(Hex(0x3C4E73)),
             {{0, -0.31f, (kCourseStart + kCourseEnd) / 2}});
    // The shot line and the stage marks.
    mesh.Tile({2 * kHalfWidth, 0.12f}, Matte(kWhite), {{0, 0.005f, kShotPosition.z - 1}});
    for (const float border : kStageBorders) {
        mesh.Tile({2 * kHalfWidth, 0.08f}, Matte(kWhite.WithAlpha(0.5f)), {{0, 0.005f, border}});
    }
    // The target, from the outside in.
    for (int zone = 0; zone < std::ssize(kZones); ++zone) {
        // Each zone lies 0.004 above the one around it, and its ink ring 0.001 above its own disc:
        // zone 0 at 0.010 with its ring at 0.011, then zone 1 at 0.014. The smaller discs thus
        // cover the larger ones. kRingColors needs an entry for every zone.
        const float lift = 0.01f + 0.004f * static_cast<float>(zone);
        mesh.Disc(kZones[zone].radius, Matte(kRingColors[zone]), {kTargetCentre + Vec3{0, lift, 0}});
        mesh.Ring(kZones[zone].radius - 0.08f, kZones[zone].radius, Matte(kInk),
                  {kTargetCentre + Vec3{0, lift + 0.001f, 0}});
    }
    // The walls of the first two stages and the back wall.
    for (const float side : kSides) AddSideWall(mesh, side, kCourseStart, kStageBorders[1]);
    // The extra two thicknesses of width take the back wall behind the ends of both side walls,
    // which closes the corners.
    mesh.Box({2 * kHalfWidth + 2 * kWallThickness, kWallHeight, kWallThickness}, 0.12f, kWallPaint,
             {{0, kWallHeight / 2, kCourseStart - kWallThickness / 2}});
    // A gap in the right wall leads to the bench.
    return mesh.Build();
}

MeshPtr BenchMesh() {
    const MeshBuilder mesh(20);
    // The top is at y = 0, level with the corridor. Scene.cpp's bench floor collider has this same
    // centre and size.
    mesh.Box({5, 0.6f, 11}, 0.08f, Hex(0xD9A066), {{8.6f, -0.3f, 1.2f}});
    for (float z = -4; z < 6.6f; z += 1.1f) mesh.Tile({4.8f, 0.04f}, Matte(Hex(0xB57F4C)), {{8.6f, 0.003f, z}});
    for (const float z : {6.2f, -3.8f}) {
        mesh.Cylinder(0.4f, 0.7f, Hex(0xB5653A), {{10.2f, 0.35f, z}});
        // The bush starts at 0.6, a little below the pot's rim at 0.7, so no gap shows between
        // them.
        AddBush(mesh, {{10.2f, 0.6f, z}, kZero, Vec3(0.5f)});
    }
    return mesh.Build();
}

// Begins at the border where CorridorMesh's side walls end. It is a mesh of its own so that a
// round can do without it.
MeshPtr FarWallsMesh() {
    const MeshBuilder mesh(20);
    for (const float side : kSides) AddSideWall(mesh, side, kStageBorders[1], kCourseEnd);
    return mesh.Build();
}

MeshPtr ConeMesh() {
    const MeshBuilder mesh(40);
    AddTrafficCone(mesh);
    return mesh.Build();
}

MeshPtr RampMesh(float width, float length, float height) {
    const MeshBuilder mesh(30);
    // The profile is cut in thirds: up, flat, down. With length 8 and height 0.4 it runs from (-4,
    // 0) to (-1.33, 0.4), (1.33, 0.4) and (4, 0). AddRamp in Scene.cpp cuts its colliders the same
    // way.
    const Outline profile{{-length / 2, 0}, {-length / 6, height}, {length / 6, height}, {length / 2, 0}};
    // The quarter turn lays the profile's length along z and its extrusion across the corridor.
    // The profile is symmetric, so it doesn't matter which end comes first.
    mesh.Extrude(profile, width, 0.05f, Hex(0xFFB65C), {.euler = {0, -90, 0}});
    for (const float side : kSides) {
        mesh.Box({0.2f, 0.06f, length / 3}, 0.02f, Matte(kInk), {{side * (width / 2 - 0.5f), height + 0.01f, 0}});
    }
    // Chevrons up the near slope, pointing the way over.
    const float slope = Degrees(std::atan2(height, length / 3));
    for (int row = 0; row < 3; ++row) {
        // The rows sit at a quarter, a half and three quarters of the near slope, and the lift
        // follows the slope's height at that point. For length 8 and height 0.4, row 0 is at z =
        // -3.33, a quarter of the way up, so its lift is 0.1 + 0.02 = 0.12.
        const float along = -length / 2 + length / 3 * (0.25f + 0.25f * static_cast<float>(row));
        const float lift = height * (along + length / 2) / (length / 3) + 0.02f;
        for (const float side : kSides) {
            // The tile is tilted by the slope's angle to lie flat on it, and the opposite 35
            // degree turns of the two sides make the V.
            mesh.Tile({1.6f, 0.35f}, Matte(kWhite), {{side * 0.7f, lift, along}, {-slope, side * 35, 0}});
        }
    }
    return mesh.Build();
}

MeshPtr TurnArrowMesh(int seat) {
    const SeatStyle& style = kSeats.at(seat);
    const MeshBuilder mesh(40);
    // The half turn about x puts the cone's pointed end downward. The shaft reaches from 0 up to
    // 0.8.
    mesh.Cone(0.5f, 0, 0.8f, 0.05f, style.color, {{0, 0, 0}, {180, 0, 0}});
    mesh.Cylinder(0.2f, 0.8f, style.color, {{0, 0.4f, 0}});
    return mesh.Build();
}

// `round` counts from 0 and indexes both colour tables unchecked, so it must be 0, 1 or 2.
MeshPtr OfficeMesh(int round) {
    const MeshBuilder mesh(15);
    constexpr Color kFloors[] = {Hex(0xE8DCC4), Hex(0xD5E4EA), Hex(0xEAD5E0)};
    constexpr Color kWalls[] = {Hex(0x9FD3C7), Hex(0xF6C177), Hex(0xB9A7E8)};
    // The corridor's slab ends at -0.61, so the office floor at -0.62 passes just beneath it.
    mesh.Tile({140, 120}, Matte(kFloors[round]), {{0, -0.62f, 20}});
    // The room's far wall, with its windows, closes the view above the target.
    const float wallZ = kCourseEnd + 14;
    mesh.Box({140, 14, 1}, 0.1f, Matte(kWalls[round]), {{0, 6.4f, wallZ}});
    for (float x = -30; x <= 30; x += 10) {
        mesh.Box({6, 5, 0.2f}, 0.1f, Matte(kWhite), {{x, 6, wallZ - 0.55f}});
        // The pane is 0.6 smaller than its frame each way, which leaves a border of 0.3, and it
        // sits 0.1 further out from the wall so that the frame doesn't hide it.
        mesh.Box({5.4f, 4.4f, 0.2f}, 0.05f, Glowing(Hex(0xBDEBFF), 0.6f), {{x, 6, wallZ - 0.65f}});
    }
    for (const float side : kSides) mesh.Box({1, 14, 120}, 0.1f, Matte(kWalls[round]), {{side * 50, 6.4f, 20}});
    // Desks and plants along both sides.
    for (float z = -4; z < kCourseEnd; z += 7) {
        for (const float side : kSides) {
            const float x = side * (kHalfWidth + 4);
            // Skips the desk and the pot on the right at z = -4 and 3. The first right-hand desk
            // stands at 10, clear of the bench floor, which ends at 6.7.
            if (side > 0 && z < 9) continue;  // The bench stands there.
            mesh.Box({3, 0.15f, 2}, 0.05f, Hex(0xC99A6B), {{x, 0.6f, z}});
            mesh.Box({0.15f, 0.6f, 1.8f}, 0.02f, kDark, {{x - 1.3f, 0.3f, z}});
            mesh.Box({0.15f, 0.6f, 1.8f}, 0.02f, kDark, {{x + 1.3f, 0.3f, z}});
            if (round == 1) mesh.Box({1.2f, 0.8f, 0.1f}, 0.03f, kDark, {{x, 1.1f, z + 0.4f}});
            // Half a step of 7 along z puts the plant midway between two desks.
            mesh.Cylinder(0.45f, 0.7f, Hex(0xB5653A), {{x + side * 2.6f, 0.35f, z + 3.5f}});
            mesh.Sphere(0.9f, Hex(round == 2 ? 0xE77FB0 : 0x58B368), {{x + side * 2.6f, 1.4f, z + 3.5f}});
        }
    }
    return mesh.Build();
}

}  // namespace kb::Sliders
