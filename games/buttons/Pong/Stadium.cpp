/*
 * Models the visible table and its surroundings as two meshes. The parts that repeat for each seat
 * are written once in a local frame, where x runs along the goal line and +z points to the middle,
 * and Facing() turns them to the four sides. Flat markings are lifted above the table top in steps
 * of kLayer to keep them from flickering against it. The crowd is the one part that goes into the
 * scene directly.
 */
#include "games/buttons/Pong/Stadium.h"

#include <cmath>

#include "art/Palette.h"
#include "art/mesh/Assembler.h"
#include "art/mesh/Outline.h"
#include "art/props/Fittings.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Stands.h"
#include "art/scenery/Terrain.h"
#include "games/buttons/Pong/Field.h"

namespace kb::Pong {

using namespace art;

namespace {

constexpr float kFloor = -2.6f;                   // The stadium's floor, below the table top.
constexpr float kPocket = 1.2f;                   // From a goal line to the back of its pocket.
constexpr float kFrame = kHalf + kPocket + 1.6f;  // Half the width of the whole table.
constexpr Color kAir = Hex(0xBDE7FB);
constexpr Color kAirHoles = Hex(0x93CDEE);
constexpr Color kLines = Hex(0x7CC4EE);
constexpr Color kFrameBlue = Hex(0x3C56B8);
constexpr Color kArenaFloor = Hex(0x5A4FB8);

constexpr float kCrease = 4.2f;

// Half a ring that stands on a goal line, towards +z.
Outline Crease(float inner, float outer) {
    constexpr int kSteps = 24;
    Outline half;
    // The outer arc runs from angle 0 to pi and the inner one back again, which closes the outline
    // with 25 + 25 points. With inner at 0 the second loop is skipped, and the 25 outer points
    // close along the goal line into a half disc.
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = glm::pi<float>() * static_cast<float>(i) / kSteps;
        half.emplace_back(outer * std::cos(angle), outer * std::sin(angle));
    }
    for (int i = kSteps; i >= 0 && inner > 0; --i) {
        const float angle = glm::pi<float>() * static_cast<float>(i) / kSteps;
        half.emplace_back(inner * std::cos(angle), inner * std::sin(angle));
    }
    return half;
}

Pose Facing(int seat, float distance, float y = 0) {
    return {GoalCentre(seat, distance) + kUp * y, {0, kFacing[seat], 0}};
}

void AddTop(const MeshBuilder& mesh) {
    mesh.Tile({2 * kHalf, 2 * kHalf}, Matte(kAir));
    const MeshBuilder markings = mesh.At({{0, kLayer, 0}});
    // Starts 1 in from the edge and steps by 2: with a half width of 5, the holes would fall at
    // -4, -2, 0, 2 and 4.
    for (float x = -kHalf + 1; x < kHalf; x += 2) {
        for (float z = -kHalf + 1; z < kHalf; z += 2) {
            markings.WithDetail(6).Disc(0.09f, Matte(kAirHoles), {{x, 0, z}});
        }
    }
    const MeshBuilder lines = mesh.At({{0, 2 * kLayer, 0}});
    lines.Ring(3.3f, 3.55f, Matte(kLines));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const MeshBuilder zone = lines.At(Facing(seat, kHalf));
        zone.Patch(Crease(kCrease, kCrease + 0.25f), Matte(kSeats[seat].color));
        // One layer below the rim line, while the emblem goes one above it. Counted from the table
        // top, fill, rim and emblem lie at 1, 2 and 3 times kLayer.
        zone.Patch(Crease(0, kCrease), Matte(Lighter(kSeats[seat].color, 0.55f)), {{0, -kLayer, 0}});
        zone.Patch(Emblem(seat, 1.2f), Matte(Lighter(kSeats[seat].color, 0.2f)), {{0, kLayer, 2.2f}});
    }
}

void AddPockets(const MeshBuilder& mesh) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatStyle& style = kSeats[seat];
        const MeshBuilder pocket = mesh.At(Facing(seat, kHalf));
        pocket.Tile({2 * kMouth, kPocket}, Matte(kInk), {{0, -0.3f, -kPocket / 2}});
        // The back wall stands from -0.3, the level of the pocket's floor, to 0.2 above the rim
        // height. Its front face is at -kPocket, where the badge sits.
        pocket.Box({2 * kMouth + 0.2f, kRimHeight + 0.5f, 0.6f}, 0.2f, style.shade,
                   {{0, (kRimHeight + 0.5f) / 2 - 0.3f, -kPocket - 0.3f}});
        pocket.Box({2 * kMouth - 1, 0.3f, 0.62f}, 0.1f, style.color, {{0, kRimHeight - 0.05f, -kPocket - 0.3f}});
        ShapeBadge(pocket, seat, 0.42f, {{0, kRimHeight * 0.45f, -kPocket}});
    }
}

void AddCorners(const MeshBuilder& mesh) {
    for (const float x : kSides) {
        for (const float z : kSides) {
            const MeshBuilder corner = mesh.At({{x * (kHalf - kCorner / 2), 0, z * (kHalf - kCorner / 2)}});
            corner.Box({kCorner, kRimHeight, kCorner}, 0.45f, kCream, {{0, kRimHeight / 2, 0}});
            corner.Box({kCorner - 0.8f, 0.25f, kCorner - 0.8f}, 0.1f, kCreamLip, {{0, kRimHeight, 0}});
        }
    }
}

void AddFrame(const MeshBuilder& mesh) {
    const Outline outer = RoundedRectangle({2 * kFrame, 2 * kFrame}, 2.5f);
    const Outline inner = RoundedRectangle({2 * (kHalf + kPocket), 2 * (kHalf + kPocket)}, 0.5f);
    mesh.Slab(outer, kRimHeight - kFloor, 0.4f, kFrameBlue, {{0, kRimHeight, 0}}, {inner});
    // Fills the ring under the pockets down to the floor: its top is at -0.3 and it is 2.6 - 0.3 =
    // 2.3 thick, which ends at kFloor.
    mesh.Slab(inner, -kFloor - 0.3f, 0, Matte(Darker(kFrameBlue, 0.2f)), {{0, -0.3f, 0}},
              {RoundedRectangle({2 * kHalf, 2 * kHalf}, 0.01f)});
    const MeshBuilder trim = mesh.At({{0, kRimHeight + kLayer, 0}});
    trim.Patch(Grown(outer, -0.35f), Matte(Lighter(kFrameBlue, 0.2f)), {}, {Grown(inner, 0.35f)});
}

StandsStyle StandOf(int seat) {
    return {.seats = 14, .rows = 3, .color = kSeats[seat].shade, .shirts = kSeats[seat].color};
}

Pose StandPose(int seat) {
    const Pose pose = Facing(seat, kFrame + 3.5f, kFloor);
    return {pose.position, {0, kFacing[seat] + 180, 0}, Vec3(1.5f)};
}

void AddArena(Scene& scene, const MeshBuilder& mesh) {
    AddGround(mesh, kArenaFloor, {{0, kFloor, 0}});
    const MeshBuilder floor = mesh.At({{0, kFloor + kLayer, 0}});
    floor.Ring(kFrame + 0.8f, kFrame + 1.3f, Matte(Lighter(kArenaFloor, 0.12f)));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        AddStands(mesh, StandOf(seat), StandPose(seat));
        // The crowd must get the same style and pose as its stand, or the figures would miss the
        // seats.
        AddCrowd(scene, StandOf(seat), {StandPose(seat)});
        for (const float side : kSides) {
            Pose lamp = Facing(seat, kFrame + 2, kFloor);
            // The offset is turned by the seat's yaw, so the lamps stand 14 to either side along
            // the goal line.
            lamp.position += FromEuler({0, kFacing[seat], 0}) * Vec3{side * 14, 0, 0};
            AddLamp(mesh, Spot(lamp.position, 1.3f));
        }
    }
}

}  // namespace

void AddStadium(Scene& scene) {
    const MeshBuilder mesh(8);
    const MeshBuilder table(30);
    AddTop(table);
    AddPockets(table);
    AddCorners(table);
    AddFrame(table);
    AddArena(scene, mesh);
    AddScenery(scene, "Stadium", mesh.Build());
    AddScenery(scene, "Table", table.Build());
}

}  // namespace kb::Pong
