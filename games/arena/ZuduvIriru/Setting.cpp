/*
 * Models the scenery as a single mesh. AddSurroundings and AddPatch add their shapes to one
 * builder, which is built once at the end and put into the scene. The positions derive from the
 * playfield's half size and the fence margin, so a larger field pushes fence, buildings and woods
 * outwards. It is there to be looked at: the rails that stop characters are added with the rest of
 * the scene.
 */
#include "games/arena/ZuduvIriru/Setting.h"

#include <cmath>

#include "art/mesh/Assembler.h"
#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Buildings.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Scatter.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"

namespace kb::ZuduvIriru {

using namespace art;

namespace {

constexpr Color kNightGrass = Hex(0x3F7A5C);
constexpr Color kSoil = Hex(0x7A5A6E);
constexpr Color kFurrow = Hex(0x6A4C60);
constexpr Color kFenceWood = Hex(0xB98A6A);
constexpr Color kPumpkin = Hex(0xFF8A2A);
constexpr Color kNightLeaves[] = {Hex(0x2E6B5A), Hex(0x346F4E), Hex(0x2A5C5E)};
constexpr Color kLantern = Hex(0xFFC24A);

// A pumpkin with a face that glows from inside.
void AddLantern(const MeshBuilder& mesh, const Pose& pose) {
    AddPumpkin(mesh, pose, kPumpkin);
    // Relative to the pumpkin's own pose, so the face turns and grows with it.
    const MeshBuilder face = mesh.At(pose).At({{0, 0.7f, 0.6f}});
    for (const float side : kSides) {
        // The triangle is an eye, placed 0.28 to either side. The outline is drawn lying flat, and
        // the -90 degrees stand it up.
        face.Extrude({{-0.14f, 0}, {0.14f, 0}, {0, 0.2f}}, 0.1f, 0, Glowing(kLantern),
                     {{side * 0.28f, 0.2f, 0}, {-90, 0, 0}});
    }
    face.Extrude({{-0.34f, 0.02f}, {0.34f, 0.02f}, {0.2f, -0.12f}, {0, -0.06f}, {-0.2f, -0.12f}}, 0.1f, 0,
                 Glowing(kLantern), {{0, -0.1f, 0}, {-90, 0, 0}});
}

void AddPatch(const MeshBuilder& mesh, Vec2 halfSize, float fenceMargin) {
    // For a half size of 21 by 12 and a margin of 1.6 this is 22.6 by 13.6, so the soil runs on
    // past the playfield up to the fence.
    const Vec2 bed = halfSize + fenceMargin;
    const Outline field = RoundedRectangle(bed * 2.0f, 1.5f);
    // Soil lies one layer up and the furrows two, since flat surfaces at the same height would
    // flicker through each other.
    mesh.Patch(field, Matte(kSoil), {{0, kLayer, 0}});
    // Furrows across the field, which show the ground's flow without hiding anything on it.
    for (float z = -halfSize.y + 1; z < halfSize.y; z += 2.6f) {
        mesh.Tile({bed.x * 2 - 1.2f, 0.55f}, Matte(kFurrow), {{0, 2 * kLayer, z}});
    }
    AddGround(mesh, kNightGrass, {}, {field});
    // Each side lies 0.3 outside the soil, and the corner radius grows by the same 0.3, from 1.5
    // to 1.8, so the fence follows the edge evenly round the corners.
    AddFence(mesh.WithDetail(10), Closed(RoundedRectangle(bed * 2.0f + 0.6f, 1.8f)), kFenceWood, 1.4f);

    // A lantern on each corner post, the same for every seat.
    for (const float side : kSides) {
        for (const float end : kSides) {
            AddLantern(mesh.WithDetail(16),
                       Spot({side * (bed.x + 1.6f), 0, end * (bed.y + 1.6f)}, 1.1f, side * end * 30));
        }
    }
}

void AddSurroundings(const MeshBuilder& mesh, Vec2 halfSize, float fenceMargin) {
    const Vec2 clear = halfSize + fenceMargin + 1.2f;
    // Detail drops away from the play: 16 for the corner lanterns, 7 for the buildings, 5 for what
    // is scattered.
    const MeshBuilder farm = mesh.WithDetail(7);
    AddBarn(farm, Spot({-halfSize.x * 0.55f, 0, clear.y + 7}, 1.3f, 8), Hex(0xB5475A), Hex(0x4A4F7A));
    AddHouse(farm, Spot({halfSize.x * 0.6f, 0, clear.y + 6.5f}, 1.1f, -12), Hex(0x9C6B8F), Hex(0x4A4F7A));

    Scatter around(mesh.WithDetail(5), {.clear = clear, .seed = 9});
    // The same centres as the barn and the house above, so that nothing is scattered into them.
    // Move a building and its circle has to move too.
    around.Avoid({-halfSize.x * 0.55f, clear.y + 7}, 6);
    around.Avoid({halfSize.x * 0.6f, clear.y + 6.5f}, 5);
    around.Place({.count = 34, .radius = 1.2f, .scale = {0.8f, 1.3f}, .distance = {0.3f, 4}}, [](const MeshBuilder& at,
                                                                                                 Generator& random) {
        // One in four is a lantern, so about 8 of the 34.
        random.Chance(0.25f) ? AddLantern(at, {}) : AddPumpkin(at, {}, Lighter(kPumpkin, random.Float(0, 0.2f)));
    });
    around.Place({.count = 10, .radius = 1.1f, .distance = {0.5f, 5}},
                 [](const MeshBuilder& at, Generator&) { AddHayBale(at); });
    around.Place({.count = 16, .radius = 0.7f, .distance = {0, 6}},
                 [](const MeshBuilder& at, Generator&) { AddGrassTuft(at, {}, Hex(0x4F8F63)); });
    const auto tree = [](const MeshBuilder& at, Generator& random) { AddRoundTree(at, {}, random.Pick(kNightLeaves)); };
    // Two belts of trees, the farther one larger. They overlap between 12 and 14, which leaves no
    // bare ring between them.
    around.Place({.count = 30, .radius = 2.2f, .scale = {1, 1.4f}, .distance = {4, 14}}, tree);
    around.Place({.count = 30, .radius = 2.6f, .scale = {1.3f, 1.9f}, .distance = {12, 30}}, tree);
    around.Place({.count = 6, .radius = 1, .distance = {3, 8}},
                 [](const MeshBuilder& at, Generator&) { AddLamp(at, {}, kLantern); });
}

}  // namespace

void AddPumpkinPatch(Scene& scene, Vec2 halfSize, float fenceMargin) {
    const MeshBuilder mesh(7);
    AddSurroundings(mesh, halfSize, fenceMargin);
    AddPatch(mesh, halfSize, fenceMargin);
    AddScenery(scene, "PumpkinPatch", mesh.Build());
}

}  // namespace kb::ZuduvIriru
