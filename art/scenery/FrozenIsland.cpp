/*
 * Assembles a winter setting as one mesh and hangs the snowfall on the resulting object.
 * RimOutline and LakeOutline depend on halfSize alone, and the parts call them again instead of
 * sharing a result, so wall, water, bank and forest keep fitting together. Builders derived with
 * At or WithDetail write into the mesh they come from, which is why a single Build at the end
 * collects everything. The random seeds are constants, so the scatter does not change from run to
 * run.
 */
#include "art/scenery/FrozenIsland.h"

#include <cmath>

#include "art/effects/Streams.h"
#include "art/scenery/Buildings.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Scatter.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"
#include "art/scenery/Water.h"

namespace kb::art {
namespace {

constexpr float kRimMargin = 1.8f;
constexpr float kWaterLevel = -2.6f;
constexpr float kBankLevel = -1.6f;
constexpr Color kFloor = Hex(0xC6DDFA);
constexpr Color kFloorMarking = Hex(0xD5E7FC);
constexpr Color kBankSnow = Hex(0xF1F3FF);
constexpr Color kCliff = Hex(0x62A2EC);
constexpr Color kNeedles[] = {Hex(0x1F9A86), Hex(0x25AB88), Hex(0x1B8583)};

// The middle line of the wall: its inner face clears the playfield's corners.
Outline RimOutline(Vec2 halfSize) {
    return RoundedRectangle((halfSize + kRimMargin) * 2.0f, 4.6f, 7);
}

// A shore of bays and headlands, which lies further off at the back, where the island hides the water.
Outline LakeOutline(Vec2 halfSize) {
    Outline lake = Superellipse(halfSize + Vec2{8.4f, 7.4f}, 4, 72);
    for (size_t i = 0; i < lake.size(); ++i) {
        const float angle = 2 * kPi * i / lake.size();
        // Nine and four are whole numbers of waves, so the ripple closes without a step where the
        // last point meets the first. It moves the shore by at most 0.9 + 0.5 = 1.4.
        lake[i] += Normalized(lake[i]) * (0.9f * std::sin(9 * angle + 1) + 0.5f * std::sin(4 * angle));
    }
    return Moved(lake, {0, 1.4f});
}

void AddSnowflakeMarking(const MeshBuilder& at) {
    constexpr Paint kPaint = Matte(kFloorMarking);
    at.Ring(7, 7.5f, kPaint);
    for (int i = 0; i < 6; ++i) {
        const MeshBuilder arm = at.At({.euler = {0, i * 60, 0}});
        arm.Tile({0.45f, 4.8f}, kPaint, {{0, 0, 2.4f}});
        // A branch reaches 0.9 either way from its middle, and 0.9 * sin 48 is about 0.67, so its
        // inner end meets the arm's axis.
        for (float side : {-1.0f, 1.0f}) arm.Tile({0.4f, 1.8f}, kPaint, Spot({side * 0.68f, 0, 3.5f}, 1, side * 48));
    }
}

void AddRink(const MeshBuilder& mesh, Vec2 halfSize) {
    const Outline rim = RimOutline(halfSize);
    AddIsland(mesh, rim, {.top = kFloor, .lip = kSnow, .cliff = kCliff, .lipWidth = 1.3f, .height = 2.8f});
    AddBlockWall(mesh, Closed(rim), {.color = Hex(0x68CBF8), .topping = kSnow});
    const auto addPost = [&](Vec2 point) { AddPost(mesh, {OnGround(point), kZero, {1.3f, 1, 1.3f}}); };
    for (float side : {-1.0f, 1.0f}) {
        addPost({side * (halfSize.x + kRimMargin), 0});
        for (float end : {-1.0f, 1.0f}) {
            addPost(Vec2{side, end} * Vec2{halfSize.x * 0.3f, halfSize.y + kRimMargin});
            // On the diagonal, a corner of radius 4.6 takes 4.6 * (1 - 0.707) = 1.35 off the
            // margin of 1.8, so the wall's middle passes about 0.45 outside the playfield's corner
            // in x and z. The post stands close to that, and 0.56 has to follow if the radius or
            // kRimMargin changes.
            addPost(Vec2{side, end} * (halfSize + 0.56f));
        }
    }

    AddSnowflakeMarking(mesh.At({{0, kLayer, 0}}));
    Generator random(5);
    for (const Vec2& drift : Superellipse(halfSize * 0.78f, 3, 11)) {
        const Vec2 radii{random.Float(1, 2.4f), random.Float(0.4f, 0.7f)};
        const Vec2 centre = drift * random.Float(0.9f, 1.15f);
        mesh.Patch(Blob(radii, random, 0.14f, 20), Matte(kFloorMarking), {OnGround(centre, kLayer)});
    }
}

void AddLake(const MeshBuilder& mesh, Vec2 halfSize) {
    const Outline lake = LakeOutline(halfSize), island = Grown(RimOutline(halfSize), 0.7f);
    const Pose surface{{0, kWaterLevel, 0}};
    // The water goes 0.3 past the shore while the cliff starts at 0.1, so the water's edge is
    // hidden in the bank.
    mesh.Patch(Grown(lake, 0.3f), Matte(kWater), surface, {island});
    AddShallows(mesh, island, 2.4f, kWater, surface);
    // At the front the shore is about 3.5 from the island before its ripples, less than the 2.4 +
    // 1.7 of both bands. Half a layer of height keeps them from flickering where they overlap.
    AddShallows(mesh, lake, -1.7f, kWater, {{0, kWaterLevel + kLayer / 2, 0}});

    const MeshBuilder bank = mesh.WithoutShadow().WithDetail(8);
    const Outline behind = Grown(lake, 1.2f);
    bank.Slab(behind, 1, 0, Matte(kCliff), {{0, kBankLevel - 0.3f, 0}}, {Grown(lake, 0.1f)});
    bank.Slab(behind, 0.6f, 0.3f, Matte(kBankSnow), {{0, kBankLevel, 0}}, {Grown(lake, 0.3f)});
    AddGround(mesh, kBankSnow, {{0, kBankLevel, 0}}, {behind});

    Scatter afloat(mesh, {.clear = halfSize, .y = kWaterLevel, .seed = 3});
    afloat.Avoid(Grown(island, 1));
    afloat.KeepWithin(lake);
    afloat.Place({.count = 12, .radius = 1.5f, .scale = {0.5f, 1.4f}, .distance = {3, 10}},
                 [](const MeshBuilder& at, Generator& random) { AddFloe(at, random); });
    afloat.Place({.count = 16, .radius = 1.3f, .distance = {3, 10}},
                 [](const MeshBuilder& at, Generator& random) { AddCrack(at, random); });
}

void AddForest(const MeshBuilder& mesh, Vec2 halfSize) {
    const Vec2 cabin{halfSize.x * 0.7f, halfSize.y + 11.6f}, snowman{halfSize.x * -0.62f, halfSize.y + 10.8f};
    AddHouse(mesh, Spot(OnGround(cabin, kBankLevel), 1, 15));
    AddSnowman(mesh, Spot(OnGround(snowman, kBankLevel), 1.1f, -12));

    // The trees that are seen in play crowd the shore, but for the front, where they would hide the rink.
    const Outline lake = LakeOutline(halfSize);
    Scatter forest(mesh.WithDetail(7.5f), {.clear = halfSize + Vec2{7, 6}, .y = kBankLevel, .seed = 2});
    forest.Avoid(Grown(lake, -0.3f));
    // The house and the snowman are placed by hand, so the scatter has to learn of them before the
    // first Place.
    forest.Avoid(cabin, 2.8f);
    forest.Avoid(snowman, 1.8f);
    const auto pine = [](const MeshBuilder& at, Generator& random) { AddSnowyPine(at, {}, random.Pick(kNeedles)); };
    // Measured from the shore, this leaves about 5.2 at the sides, 7.2 at the back and 3.2 at the
    // front.
    forest.KeepWithin(Moved(Grown(lake, 5.2f), {0, 2}));
    forest.Place({.count = 36, .radius = 1.25f, .scale = {0.9f, 1.3f}, .distance = {0, 10}}, pine);
    forest.Place({.count = 7, .radius = 1.1f, .distance = {0, 6}},
                 [](const MeshBuilder& at, Generator&) { AddSnowyRock(at); });
    // A wide screen sees further to the sides.
    forest.KeepWithin(Moved(RoundedRectangle(halfSize * 2.0f + Vec2{50, 18}, 0), {0, 5}));
    // Distances count from the clear area, so 10 means 17 beyond the playfield's sides but 16
    // beyond its back, where the limit lies at 9 + 5 = 14. This pass therefore fills only the
    // sides.
    forest.Place({.count = 22, .radius = 1.6f, .scale = {1, 1.4f}, .distance = {10, 16}}, pine);
    // An empty outline lifts the limit, so the far rings go all the way round.
    forest.KeepWithin({});
    forest.Place({.count = 26, .radius = 1.7f, .scale = {1.1f, 1.6f}, .distance = {10, 20}}, pine);
    forest.Place({.count = 20, .radius = 2, .scale = {1.8f, 2.6f}, .distance = {20, 45}}, pine);
    forest.Place({.count = 16, .radius = 7, .scale = {1.4f, 2.2f}, .distance = {75, 115}},
                 [](const MeshBuilder& at, Generator&) { AddMountain(at, {}, Hex(0x9DB4E8)); });
}

}  // namespace

Object& AddFrozenIsland(Scene& scene, Vec2 halfSize) {
    const MeshBuilder mesh(14);
    // Nearest first, so that the ground they hide is not shaded.
    AddForest(mesh, halfSize);
    AddRink(mesh, halfSize);
    AddLake(mesh, halfSize);
    Object& island = AddScenery(scene, "FrozenIsland", mesh.Build());
    AddSnowfall(island, {.playOnWake = true});
    return island;
}

}  // namespace kb::art
