/*
 * Builds the look of the rooftop game: the tower and city as scenery, one mesh for each prop, the
 * cars with their drivers, and the particle effects. Scenery and props are shaped in code with
 * mesh builders, while cars and effects are attached to objects the caller passes in. The roof's
 * driving surface lies at height 0, and everything below it has negative heights down to the
 * street.
 */
#include "games/buttons/ZarIzova/Models.h"

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/Streams.h"
#include "art/props/MovingParts.h"
#include "art/props/Vehicles.h"
#include "art/scenery/Buildings.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Terrain.h"
#include "engine/base/Random.h"
#include "games/buttons/ZarIzova/Roof.h"

namespace kb::ZarIzova {

using namespace art;

namespace {

constexpr float kStreet = -70;  // The city's ground, far below the roof.
constexpr Color kRoofTop = Hex(0xE9C9A4);
constexpr Color kRoofTiles = Hex(0xDDB58F);
constexpr Color kTowerWall = Hex(0x7C6FC9);
constexpr Color kRust = Hex(0xE0714F);
constexpr Color kTank = Hex(0x5FB7D9);
constexpr Color kRoofSlab = Hex(0xF3D8B6);
constexpr Color kHazard = Hex(0xFFC93D);
// The cars are drawn a little larger than they push, so that their drivers read from the whole roof's distance.
constexpr float kCarLook = 1.15f;

void ShapeRoof(const MeshBuilder& mesh) {
    // The deck is 0.3 thick and centred at -0.15, so its top is exactly 0. The storey under it
    // spans -0.3 to -3.1 and meets it without a gap.
    const Vec2 size{2 * kRoofHalfWidth, 2 * kRoofHalfDepth};
    // A thin roof deck on the tower's top storey, so that the edge a car falls from reads as an edge.
    mesh.Box({size.x, 0.3f, size.y}, 0.1f, Matte(kRoofTop), {{0, -0.15f, 0}});
    mesh.Box({size.x - 0.3f, 2.8f, size.y - 0.3f}, 0.2f, Matte(Lighter(kTowerWall, 0.25f)), {{0, -1.7f, 0}});
    // Tar seams, so that the roof reads as flat and far from the ground.
    const MeshBuilder seams = mesh.At({{0, 0.01f, 0}});
    for (float x = -kRoofHalfWidth + 4; x < kRoofHalfWidth; x += 4) {
        seams.Tile({0.12f, size.y - 1}, Matte(kRoofTiles), {{x, 0, 0}});
    }
    // Paving slabs in two tones, so that the roof reads as a floor and a car's speed shows against it.
    for (float x = -kRoofHalfWidth + 1; x < kRoofHalfWidth; x += 2) {
        for (float z = -kRoofHalfDepth + 1; z < kRoofHalfDepth; z += 2) {
            // Leaves out every other square. The sums are 1, 3, 5 and so on, which halve to 0, 1,
            // 2; the first square gives 0 + 0 and is skipped, the next gives 1 + 0 and gets a
            // slab. Being odd, a sum rounded slightly down, as 2.999 for 3, still halves to the
            // same index.
            if ((static_cast<int>(x + kRoofHalfWidth) / 2 + static_cast<int>(z + kRoofHalfDepth) / 2) % 2 == 0)
                continue;
            seams.Tile({1.9f, 1.9f}, Matte(kRoofSlab), {{x, 0.003f, z}});
        }
    }
    // A helipad in the middle: a calm mark that the cars circle round.
    seams.Ring(3.1f, 3.5f, Matte(kCream), {{0, 0.006f, 0}});
    for (const float side : kSides) seams.Tile({0.45f, 2.4f}, Matte(kCream), {{side * 0.75f, 0.006f, 0}});
    // The crossbar reaches 0.55 to each side and the posts begin at 0.525, so they overlap
    // slightly; the extra 0.001 of height settles which one shows.
    seams.Tile({1.1f, 0.45f}, Matte(kCream), {{0, 0.007f, 0}});
    // Yellow and ink hazard stripes along the very edge, where a car falls off.
    const float inset = 0.45f;
    const Paint stripes[] = {Matte(kHazard), Matte(kInk)};
    for (const float side : kSides) {
        int i = 0;
        for (float x = -kRoofHalfWidth + 0.5f; x < kRoofHalfWidth; x += 1, ++i) {
            // The centre lies 0.3 inside the edge and the stripe is 0.6 deep, so its outer side
            // ends exactly at the edge.
            seams.Tile({0.98f, 0.6f}, stripes[i % 2], {{x, 0.008f, side * (kRoofHalfDepth - inset + 0.15f)}});
        }
        i = 0;
        // Starts 1.5 in from the corner, so the first tile begins about 1 in and clears the 0.6
        // deep stripes of the other two edges.
        for (float z = -kRoofHalfDepth + 1.5f; z < kRoofHalfDepth - 1; z += 1, ++i) {
            seams.Tile({0.6f, 0.98f}, stripes[i % 2], {{side * (kRoofHalfWidth - inset + 0.15f), 0.008f, z}});
        }
    }
    // The roof's cap stone, and the tower below it with rows of lit windows.
    mesh.Box({size.x + 0.6f, 0.4f, size.y + 0.6f}, 0.15f, Matte(Lighter(kTowerWall, 0.4f)), {{0, -3.1f, 0}});
    Generator random(4);
    AddCityBuilding(
        mesh, random,
        {.size = {size.x - 0.4f, -kStreet - 3.2f, size.y - 0.4f}, .wall = kTowerWall, .storey = 3, .litShare = 0.6f},
        {{0, kStreet, 0}});
}

void ShapeCity(const MeshBuilder& mesh) {
    // A fixed seed gives the same city on every run. All draws come from this one generator in
    // turn, so adding or moving one changes every building after it.
    Generator random(44);
    const Color walls[] = {Hex(0x8E8FD8), Hex(0xB07CC8), Hex(0x6F8FD0), Hex(0xD98A8A), Hex(0x9A7FD8)};
    for (float x = -110; x <= 110; x += 14) {
        for (float z = -70; z <= 150; z += 14) {
            // Drops the nine grid places at x -12, 2 and 16 and z -14, 0 and 14.
            if (std::abs(x) < 20 && std::abs(z) < 16) continue;  // The tower stands here.
            // The tallest possible building is 58, which tops out at -12 and so stays below the
            // roof.
            const float height = random.Float(18, 48) + (z > 40 ? 10 : 0);
            // Neighbours 14 apart can shift to 10 apart, which is also the greatest width, so they
            // can touch but not overlap.
            const Vec3 spot{x + random.Float(-2, 2), kStreet, z + random.Float(-2, 2)};
            AddCityBuilding(mesh, random,
                            {.size = {random.Float(7, 10), height, random.Float(7, 10)},
                             .wall = walls[random.Int(0, 5)],
                             .storey = 3,
                             .litShare = 0.45f},
                            {spot});
        }
    }
}

}  // namespace

void AddTower(Scene& scene) {
    const MeshBuilder roof(30);
    ShapeRoof(roof);
    AddScenery(scene, "Tower", roof.Build());

    const MeshBuilder city(6);
    AddGround(city, Hex(0x4B4A8C), {{0, kStreet, 0}});
    ShapeCity(city);
    AddScenery(scene, "City", city.Build());
}

// Each block shapes one prop about its own origin. The frame, stand, tank and vent stand on height
// 0, while the crate and brick are centred on it.
PropMeshes BuildPropMeshes() {
    PropMeshes meshes;
    {
        const MeshBuilder mesh;
        for (const float side : kSides) mesh.Box({0.3f, 3.4f, 0.3f}, 0.1f, kSteel, {{side * 2.1f, 1.7f, 0}});
        mesh.Box({4.6f, 0.3f, 0.35f}, 0.1f, kInk, {{0, 3.3f, 0}});
        meshes.signFrame = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        mesh.Box({1.9f, 1.3f, 0.14f}, 0.1f, kRoofRed, {{0, -0.75f, 0}});
        mesh.Box({1.4f, 0.3f, 0.16f}, 0.06f, kCream, {{0, -0.6f, 0}});
        mesh.Box({0.9f, 0.2f, 0.16f}, 0.05f, Hex(0xFFD84A), {{0, -1.05f, 0}});
        // The bar runs through the origin and the board hangs below, so rotating the object swings
        // the sign about its bar.
        mesh.Capsule({-0.7f, 0, 0}, {0.7f, 0, 0}, 0.06f, kSteel);
        meshes.signBoard = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        for (const float x : kSides) {
            for (const float z : kSides) mesh.Box({0.22f, 2.4f, 0.22f}, 0.06f, kRust, {{x * 0.8f, 1.2f, z * 0.8f}});
        }
        // The top is at 2.4, level with the legs, so that is the height at which a tank rests on
        // the stand.
        mesh.Box({2, 0.2f, 2}, 0.06f, Darker(kRust, 0.2f), {{0, 2.3f, 0}});
        meshes.stand = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        mesh.Cylinder(1.1f, 1.7f, kTank, {{0, 0.85f, 0}});
        mesh.Cone(1.2f, 0.2f, 0.6f, 0.1f, Darker(kTank, 0.25f), {{0, 1.7f, 0}});
        mesh.Torus(1.1f, 0.06f, kCream, {{0, 0.5f, 0}});
        meshes.tank = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        mesh.Box({1.6f, 0.08f, 1.2f}, 0.03f, kSteel, {{0, 0.3f, 0}, {0, 0, 18}});
        // The limit is 0.61 so that rounding in the repeated additions can't lose the fifth rib at
        // 0.6. The factor 0.32 is close to the tangent of 18 degrees, which keeps the ribs on the
        // tilted sheet.
        for (float x = -0.6f; x <= 0.61f; x += 0.3f) {
            mesh.Box({0.08f, 0.1f, 1.2f}, 0.03f, Lighter(kSteel, 0.3f), {{x, 0.32f + x * 0.32f, 0}, {0, 0, 18}});
        }
        meshes.sheet = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        mesh.Box(Vec3(1), 0.12f, kWood);
        // The straps are 1.02 across against the crate's 1, so they stand 0.01 proud of its faces.
        for (const float side : kSides) mesh.Box({0.16f, 1.02f, 1.02f}, 0.04f, kBark, {{side * 0.38f, 0, 0}});
        meshes.crate = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        mesh.Box({0.9f, 0.5f, 0.45f}, 0.08f, kBrick);
        meshes.brick = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        mesh.Torus(0.5f, 0.28f, Hex(0x33364F), {{0, 0, 0}, kZero, {1, 1.3f, 1}});
        // The tyre's hole has a radius of 0.22, so a disc of 0.3 hides its rim inside the rubber.
        mesh.Disc(0.3f, Matte(Hex(0x8A8FA8)), {{0, 0.02f, 0}});
        meshes.tire = mesh.Build();
    }
    {
        const MeshBuilder mesh;
        mesh.Box({1.6f, 1, 1.6f}, 0.15f, Lighter(kSteel, 0.15f), {{0, 0.5f, 0}});
        mesh.Cylinder(0.55f, 0.15f, kInk, {{0, 1.02f, 0}});
        mesh.Box({1.1f, 0.06f, 0.12f}, 0.02f, kSteel, {{0, 1.1f, 0}, {0, 30, 0}});
        meshes.vent = mesh.Build();
    }
    return meshes;
}

Object& AddCarModel(Object& slot, int seat, Detail detail) {
    const ModelOptions options{.pose = {kZero, kZero, Vec3(kCarLook)}, .detail = detail};
    Object& car = AddCar(slot, seat, options);
    // The driver's head through the sunroof, turned to the camera however the car spins.
    Object& body = *car.FindChild("Body");
    AddRider(body, seat,
             {.pose = {{0, 1.42f, -0.2f}, kZero, Vec3(0.78f)}, .detail = detail, .material = options.material})
        .facesCamera = true;
    return car;
}

void AddWheelDust(Object& tires) {
    for (const float side : kSides) {
        AddFootDust(tires, {.scale = 0.5f, .color = kRoofTiles, .position = {side * 0.6f, 0.1f, -0.9f}}).loop = true;
    }
    AddSmoke(tires, {.scale = 0.25f, .position = {0.35f, 0.35f, -1.25f}}).loop = true;
}

ParticleSystem& AddCrashSparks(Object& parent) {
    ParticleSystem& sparks = AddSparks(parent, {.scale = 0.7f, .color = Hex(0xFFD84A)});
    AddHitStar(sparks.object(), {.scale = 0.4f});
    // With the parent off nothing shows; the caller has to switch it on before playing the
    // returned sparks.
    parent.SetActive(false);
    return sparks;
}

void AddCarExplosion(Object& bomb) {
    // All three effects play on waking, so activating the bomb is enough and no handle is
    // returned.
    ParticleSystem& blast = AddExplosion(bomb, {.scale = 0.9f, .playOnWake = true});
    AddShockRing(blast.object(), {.scale = 0.8f, .playOnWake = true});
    AddDebris(bomb, {.scale = 0.6f, .color = kSteel, .playOnWake = true});
}

void AddRoofConfetti(Object& parent) {
    for (const float x : kSides) {
        for (const float z : kSides) {
            // Four looping emitters, 3 above the parent, at the corners of a 12 by 8 rectangle.
            AddConfetti(parent, {.scale = 0.7f, .position = {x * 6, 3, z * 4}}).loop = true;
        }
    }
}

}  // namespace kb::ZarIzova
