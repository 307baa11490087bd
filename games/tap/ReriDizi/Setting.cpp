/*
 * Builds the static harbour as one mesh and the animated crowds as separate objects. AddHarbour
 * passes a single MeshBuilder through the beach, start and finish, town, quay and lanes, then adds
 * the result to the scene once. AddFans reuses StandOf and StandPose, the same helpers AddQuay
 * draws the stands with, so the people sit where the seats are. Flat sheets that overlap are kept
 * apart by small multiples of kLayer, and each scattered group draws from its own generator with a
 * fixed seed.
 */
#include "games/tap/ReriDizi/Setting.h"

#include <cmath>

#include "art/cast/Acts.h"
#include "art/mesh/Assembler.h"
#include "art/scenery/Buildings.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Stands.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"
#include "art/scenery/Water.h"
#include "engine/anim/Animator.h"
#include "games/tap/ReriDizi/Course.h"

namespace kb::ReriDizi {

using namespace art;

namespace {

constexpr float kUnit = 2.2f;  // The scenery kit is made for a smaller field than this one.
constexpr float kReach = 130;  // Beyond the widest screen, either way.
constexpr float kQuayZ = 24;
constexpr float kQuayLevel = 2;
constexpr float kBeachZ = -28;
constexpr float kJettyX = kStartX - 9.5f;
constexpr Color kSea = Hex(0x2397DE);
constexpr Color kLaneWater = Hex(0x2BA3E4);
constexpr Color kPaving = Hex(0xEBD3B0);
constexpr Color kFoam = Hex(0xEAF6FF);

StandsStyle StandOf(int seat) {
    return {.seats = 5, .rows = 2, .color = kSeats[seat].shade, .shirts = kSeats[seat].color};
}

// Centres the row of four on x = 4 with 22 between neighbours: seats 0 to 3 stand at x = -29, -7,
// 15 and 37.
Pose StandPose(int seat) {
    return Spot({4 + (seat - 1.5f) * 22, kQuayLevel, kQuayZ + 2.5f}, 2.4f);
}

// From the left of the widest screen to its right, closed towards the camera.
Outline Shore() {
    Outline shore{{kReach, -kReach}, {-kReach, -kReach}};
    // The step of 2.5 is exact in a float, so the last point falls on kReach itself. The two sines
    // together move the waterline by at most 2, which keeps it between z = -30 and -26.
    for (float x = -kReach; x <= kReach; x += 2.5f) {
        shore.emplace_back(x, kBeachZ + 1.3f * std::sin(x * 0.16f) + 0.7f * std::sin(x * 0.37f + 1));
    }
    return shore;
}

void AddLaneRope(const MeshBuilder& mesh, float z) {
    int count = 0;
    for (float x = kJettyX + 4; x < kFinishX - 1; x += 2.6f) {
        // Leaves a gap of 1.4 whale widths where the whale crosses. Skipped floats don't raise
        // count, so the pattern of one orange in four carries on after the gap.
        if (std::abs(x - kWhaleX) < kWhaleWidth * 0.7f) continue;
        mesh.Ellipsoid({0.75f, 0.45f, 0.45f}, count++ % 4 == 0 ? kOrange : kFoam, {{x, 0.1f, z}});
    }
}

void AddLanes(const MeshBuilder& mesh) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const MeshBuilder lane = mesh.At({{0, 0, LaneZ(seat)}});
        lane.Tile({2 * kReach, kLaneWidth}, Matte(seat % 2 ? kSea : kLaneWater));
        for (const float x : {-30.0f, -5.0f, 42.0f}) {
            // A chevron whose tip points along +x, from the jetty to the finish.
            lane.Patch({{-2, -2.4f}, {-0.4f, -2.4f}, {2, 0}, {-0.4f, 2.4f}, {-2, 2.4f}, {0.4f, 0}},
                       Matte(Lighter(kLaneWater, 0.14f)), {{x, 2 * kLayer, 0}});
        }
        const MeshBuilder raft = lane.At({{kFinishX + 7.5f, 0, 0}});
        raft.Disc(3, Matte(Lighter(kLaneWater, 0.25f)), {{0, 2 * kLayer, 0}});
        raft.Patch(Emblem(seat, 1.9f), Matte(kSeats[seat].color), {{0, 4 * kLayer, 0}});
    }
    // The lanes have one more edge than there are lanes, so LaneZ is also asked for the index
    // after the last seat.
    for (int i = 0; i <= kSeatCount; ++i) AddLaneRope(mesh.WithoutShadow().WithDetail(5), LaneZ(i) - kLaneWidth / 2);

    for (const float side : kSides) {
        // Half of the 16 is added to half the course width, so the sheet begins exactly where the
        // outer lane ends.
        mesh.Tile({2 * kReach, 16}, Matte(kSea), {{0, 0, side * (kCourseWidth / 2 + 8)}});
        for (const float x : kSides)
            AddBuoy(mesh, Spot({kWhaleX + x * 10, 0, side * (kCourseWidth / 2 + 1.5f)}, kUnit));
    }
    Generator random(6);
    for (int i = 0; i < 44; ++i) {
        // Only z is random; x advances evenly from -95 to 98.5.
        AddRipple(mesh, Spot({-95 + i * 4.5f, kLayer, random.Float(-23, 21)}, kUnit), Lighter(kLaneWater, 0.22f));
    }
}

void AddStartAndFinish(const MeshBuilder& mesh) {
    // Centred on z = 2 and 44 long, the jetty runs from z = -20 to 24, where the quay begins.
    const MeshBuilder jetty = mesh.At({{kJettyX, 0, 2}});
    jetty.Box({5.4f, 1.4f, 44}, 0.3f, Matte(kBark), {{0, 0.6f, 0}});
    AddPlankFloor(jetty, {5, 43.6f}, 1.6f, kWood, {{0, 1.35f, 0}});
    for (int i = 0; i <= kSeatCount; ++i) AddPost(mesh, Spot({kJettyX + 2.6f, 0, LaneZ(i) - kLaneWidth / 2}, 1.5f));

    // Moved by half its width of 3.8, so the near edge of the strip lies on kFinishX.
    AddCheckeredFloor(mesh, {3.8f, kCourseWidth}, 1.9f, kFoam, kInk, {{kFinishX + 1.9f, 5 * kLayer, 0}});
    for (const float side : kSides) {
        const MeshBuilder mark = mesh.At({{kFinishX + 1.9f, 0, side * (kCourseWidth / 2 + 1.4f)}});
        AddBuoy(mark, Spot(kZero, 2.6f), kOrange);
    }
}

void AddQuay(const MeshBuilder& mesh) {
    const MeshBuilder quay = mesh.At({{0, kQuayLevel, 0}});
    AddBlockWall(mesh.WithDetail(4), {{-100, kQuayZ}, {108, kQuayZ}},
                 {.color = Hex(0xA3ADD6), .block = {2.2f, 2.5f, 5}});
    mesh.Tile({2 * kReach, 2.6f}, Matte(kShallows), {{0, 2 * kLayer, kQuayZ - 1}});
    quay.Tile({2 * kReach, 18}, Matte(kPaving), {{0, 0, kQuayZ + 9}});
    // Paving covers z = 24 to 42 and the grass takes over at 42 (24 + 63 - 45). Changing one depth
    // means moving the other sheet too.
    quay.Tile({2 * kReach, 90}, Matte(kGrass), {{0, 0, kQuayZ + 63}});

    for (int seat = 0; seat < kSeatCount; ++seat) {
        AddStands(mesh.WithDetail(5), StandOf(seat), StandPose(seat));
        // The emblems hang in the stand's own frame, so they follow when StandPose changes.
        const MeshBuilder board = mesh.At(StandPose(seat)).At({{0, 0.65f, -0.2f}});
        for (const float x : {-2.6f, 0.0f, 2.6f}) {
            board.Extrude(Emblem(seat, 0.5f), 0.1f, 0, kSeats[seat].color, {{x, 0, 0}});
        }
        AddFlag(mesh.At(StandPose(seat)), {{-4.4f, 0, 3}}, kSeats[seat].color);
    }
    for (const float x : {-74.0f, -52.0f, 60.0f, 82.0f}) {
        AddLamp(quay, Spot({x, 0, kQuayZ + 4}, kUnit));
        AddBarrel(quay, Spot({x + 5, 0, kQuayZ + 5}, kUnit));
    }
}

void AddTown(const MeshBuilder& mesh) {
    const MeshBuilder town = mesh.At({{0, kQuayLevel, 0}}).WithDetail(3.5f);
    // The draws come in sequence, so an extra one inside the loop shifts all the houses and trees
    // after it.
    Generator random(2);
    for (int i = 0; i < 11; ++i) {
        const float x = -86 + i * 18, z = kQuayZ + random.Float(22, 25);
        AddHouse(town, Spot({x, 0, z}, 2.4f, random.Float(-8, 8)), Lighter(kFairColors[i % kFairColors.size()], 0.45f));
        AddRoundTree(town, Spot({x + 9, 0, z - 2}, 1.6f));
        AddRoundTree(town.WithoutShadow(), Spot({x + random.Float(-3, 12), 0, z + random.Float(14, 26)}, 2.6f));
    }
}

void AddParasol(const MeshBuilder& at, Generator& random) {
    const Color cloth = random.Pick(kFairColors);
    at.Tile({1.3f, 2.6f}, Matte(Lighter(random.Pick(kFairColors), 0.2f)), {{1.2f, kLayer, -0.6f}});
    // Only the pole and cloth lean; the mat above is built from the upright frame and stays flat
    // on the sand.
    const MeshBuilder pole = at.At({.euler = {-6, 0, 8}});
    pole.Capsule(kZero, {0, 2.8f, 0}, 0.08f, kCream);
    pole.Drape(1.7f, 0.9f, 0.5f, Matte(cloth), {{0, 1.9f, 0}});
    pole.Lathe({{1, 2.35f}, {0, 2.7f}}, Matte(kCream));
}

void AddBeach(const MeshBuilder& mesh) {
    const Outline shore = Shore();
    // Sand lies at six layers, above the shallows at three and the sea at zero. The plots below
    // derive from it, so their y = 0 is the top of the sand.
    const MeshBuilder sand = mesh.At({{0, 6 * kLayer, 0}});
    sand.Patch(shore, Matte(kSand));
    AddShallows(mesh, shore, 3.4f, kSea, {{0, 3 * kLayer, 0}});

    Generator random(4);
    const MeshBuilder coarse = sand.WithDetail(5);
    for (int i = 0; i < 12; ++i) {
        const MeshBuilder plot = coarse.At({{-78 + i * 15 + random.Float(-2, 2), 0, kBeachZ}});
        const float turn = random.Float(-30, 30);
        const Pose place = Spot({0, 0, i % 3 == 1 ? -12 : -9}, kUnit, turn);
        // Plots 1, 4, 7 and 10 get a palm, the other eight a parasol. A parasol takes two picks
        // from the generator and a palm none, so changing this choice also moves what comes later.
        i % 3 == 1 ? AddPalm(plot, place) : AddParasol(plot.At(place), random);
        // At least 4 behind kBeachZ, so the star stays on dry sand even where the waterline swings
        // back by 2.
        plot.Extrude(Star(1, 0.45f), 0.2f, 0.15f, i % 2 ? kPink : kOrange,
                     {{7, 0.2f, random.Float(-7, -4)}, {90, turn, 0}});
        if (i % 2) AddRock(plot, Spot({8, 0, -13}, 1.7f, turn * 5));
        AddGrassTuft(plot, Spot({-5, 0, random.Float(-16, -12)}, kUnit));
        i % 2 ? AddBush(plot, Spot({2, 0, -22}, kUnit)) : AddPalm(plot, Spot({4, 0, -26}, kUnit, turn * 5));
    }
}

// Slows on the way up and speeds up on the way down, like a real jump. It starts and ends at zero,
// so the loop has no jerk.
ClipPtr Hop(float height, float seconds) {
    return std::make_shared<AnimationClip>(
        AnimationClip{seconds,
                      true,
                      {{"",
                        Channel::Position,
                        {{0, kZero}, {seconds / 2, kUp * height, Ease::OutQuad}, {seconds, kZero, Ease::InQuad}}}}});
}

// Plays once and ends 0.75 below the start, unlike Hop, which returns to it.
ClipPtr Slump() {
    return std::make_shared<AnimationClip>(
        AnimationClip{0.6f, false, {{"", Channel::Position, {{0, kZero}, {0.6f, kUp * -0.75f, Ease::OutBounce}}}}});
}

}  // namespace

void AddHarbour(Scene& scene) {
    const MeshBuilder mesh(8);
    AddBeach(mesh);
    AddStartAndFinish(mesh);
    AddTown(mesh);
    AddQuay(mesh);
    AddLanes(mesh);
    AddScenery(scene, "Harbour", mesh.Build());
}

Object& AddFans(Scene& scene, int seat) {
    Object& fans = scene.Add("Fans", StandPose(seat));
    fans.Add<MeshGroup>();
    // Each group hops a little slower than the one before, and each seat starts from another beat,
    // so the crowd doesn't move as one. Seat 0 has 0.5, 0.61, 0.72 seconds and so on; seat 3
    // begins at 0.56.
    float beat = 0.5f + 0.02f * seat;
    // The parent already stands at StandPose, so the groups are built around a plain Pose.
    for (const MeshPtr& group : BuildFans(StandOf(seat), {Pose{}}, 22)) {
        AddModel(fans, "Group", group)
            .Add<Animator>(MakeController(
                {{"Watching", Hop(0.3f, beat)}, {"Won", Hop(1.3f, beat * 0.8f), "Won"}, {"Lost", Slump(), "Lost"}}));
        beat += 0.11f;
    }
    return fans;
}

}  // namespace kb::ReriDizi
