/*
 * Builds the meshes, lights and effects for the tanks, shells, crates, obstacles and yard, with no
 * match rules of its own. Scene.cpp calls these functions while it builds the scene and inside
 * templates, so the latter run again for each object made. AddTankModel hands its parts back in
 * TankParts for the controllers to switch on and off. What starts switched off or not emitting
 * here waits for that code.
 */
#include "games/buttons/TankPixel/Models.h"

#include "art/Palette.h"
#include "art/cast/Acts.h"
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/Tracks.h"
#include "art/mesh/Outline.h"
#include "art/props/Crate.h"
#include "art/props/Vehicles.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Scatter.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"
#include "art/scenery/Water.h"
#include "games/buttons/TankPixel/Yard.h"

namespace kb::TankPixel {

using namespace art;

namespace {

constexpr Color kObstacleTeal = Hex(0x2FB8B0);
constexpr Color kChargeOn = Hex(0xFFD84A);

// The barrel is thrown back 0.3 along z within 0.05 s and is home again at 0.25 s. The name "shot"
// must match the flag that PlayerMovementController::Shoot sets and clears.
ControllerPtr RecoilController() {
    auto kick = std::make_shared<AnimationClip>(
        AnimationClip{.length = 0.25f,
                      .tracks = {{.part = "Barrel",
                                  .channel = Channel::Position,
                                  .keys = {{0, kZero}, {0.05f, {0, 0, -0.3f}, Ease::OutQuad}, {0.25f, kZero}}}}});
    auto rest = std::make_shared<AnimationClip>(
        AnimationClip{.length = 1, .loop = true, .tracks = {{.part = "Barrel", .keys = {{0, kZero}, {1, kZero}}}}});
    return MakeController({{"Rest", rest}, {"Shot", kick, "shot"}});
}

// On the visible tank, so that they blink with it.
void AddChargeLights(TankParts& parts, Object& tank) {
    // The tank is scaled by kTankScale, so height and size are divided by it: (2.9 / kTankScale) *
    // kTankScale leaves the lights 2.9 above the slot at their plain size.
    Object& over = tank.AddChild("Charge", {{0, 2.9f / kTankScale, 0}, kZero, Vec3(1 / kTankScale)});
    over.Add<Upright>();
    // A pill that leans back to face the camera, with a dim socket for each light.
    const Pose facing{{0, 0, 0}, {62, 0, 0}};
    const MeshBuilder built(40);
    const MeshBuilder socket = built.At(facing);
    socket.Box({2.2f, 0.82f, 0.16f}, 0.4f, Matte(kInk.WithAlpha(0.85f)));
    // The offsets (i - 1) * 0.64 come to -0.64, 0 and 0.64; the lights below use the same ones and
    // stand 0.01 further out, so each covers its socket.
    for (int i = 0; i < 3; ++i) socket.Disc(0.24f, Matte(Hex(0x3A3F66)), {{(i - 1) * 0.64f, 0, -0.09f}, {-90, 0, 0}});
    AddModel(over, "Socket", built.Build());
    Object& lights = over.AddChild("ShootTimeIndicators", facing);
    const MeshBuilder dot(60);
    dot.Sphere(0.25f, Glowing(kChargeOn, 0.8f));
    const MeshPtr lit = dot.Build();
    for (int i = 0; i < 3; ++i) {
        // PlayerMovementController takes the first three children in order, so they must be added
        // in lighting order with nothing before them.
        AddModel(lights, fmt::format("Light{}", i + 1), lit, {{(i - 1) * 0.64f, 0, -0.1f}}).SetActive(false);
    }
    parts.lights = lights;
}

}  // namespace

TankParts AddTankModel(Object& slot, int seat, Detail detail) {
    TankParts parts;
    // Comes before the other children of the slot, since PlayerPhysicsController treats the first
    // child as the visible tank and blinks it.
    Object& tank = AddTank(slot, seat, {.pose = {.scale = Vec3(kTankScale)}, .detail = detail});
    parts.body = tank;
    // AddTank has to supply Turret, Barrel and Muzzle under these names, as the results are used
    // unchecked. The animator sits on the turret because the clips move its child Barrel.
    Object& turret = *tank.FindChild("Turret");
    parts.muzzle = turret.FindChild("Barrel")->FindChild("Muzzle");
    parts.recoil = turret.Add<Animator>(RecoilController());
    AddChargeLights(parts, tank);

    Object& trails = slot.AddChild("Trails");
    for (const float side : kSides) {
        // The trails hang on the unscaled slot, so the sideways offset is multiplied by kTankScale
        // here.
        Object& track = trails.AddChild("Track", {{side * 0.78f * kTankScale, 0.03f, -0.7f}});
        AddGroundTrail(track, {.scale = 0.9f, .color = Hex(0xC98A4E).WithAlpha(0.7f)}).emitting = false;
    }
    parts.trails = trails;

    Object& glow = slot.AddChild("LightEfetk", {{0, 0.05f, 0}});
    const MeshBuilder halo(30);
    halo.Halo(2.4f, Glowing(kSeats[seat].color.WithAlpha(0.7f), 0.8f), Glowing(kSeats[seat].color.WithAlpha(0), 0.8f));
    AddModel(glow, "Halo", halo.Build());
    AddSparkle(glow, {.scale = 0.8f, .color = kChargeOn, .position = {0, 1.5f, 0}, .playOnWake = true}).loop = true;
    glow.SetActive(false);
    parts.winnerGlow = glow;

    Object& bump = slot.AddChild("MetalPoof", {{0, 0.8f, 1.2f}});
    AddSparks(bump, {.scale = 0.4f, .color = kWhite, .playOnWake = true});
    bump.SetActive(false);
    parts.bump = bump;
    return parts;
}

void AddBulletModel(Object& bullet) {
    const MeshBuilder mesh(80);
    mesh.Sphere(kBulletRadius, Glowing(kChargeOn, 0.5f));
    mesh.Sphere(kBulletRadius * 0.6f, Glowing(kWhite, 0.8f), {{0, 0.06f, 0}});
    AddModel(bullet, "Shell", mesh.Build());
    AddStreakTrail(bullet, {.scale = 0.7f, .color = Hex(0xFFE9B0)});
}

void AddBlastModel(Object& blast, float scale) {
    AddExplosion(blast, {.scale = scale});
    AddShockRing(blast, {.scale = scale * 0.6f, .color = kWhite});
}

void AddFizzleModel(Object& fizzle) {
    AddPoof(fizzle, {.scale = 0.35f, .color = kWhite, .playOnWake = true});
}

void AddCrateModel(Object& crate) {
    // The box is 1.2 across, so lowering the model by half of it puts the crate's origin at its
    // middle.
    AddCrate(crate, {.pose = {{0, -0.6f, 0}, {0, 0, 0}}});
}

void AddObstacleModel(Object& piece, const std::vector<Segment>& walls) {
    const MeshBuilder mesh(24);
    for (const Segment& wall : walls) {
        // Blocks run from end to end, and overlap at the corners of a piece.
        AddBlockWall(mesh, Course{wall.from, wall.to}, {.color = kObstacleTeal, .block = {kBlock, 1.3f, kBlock}});
    }
    AddModel(piece, "Blocks", mesh.Build());
}

MeshRenderer& AddYard(Scene& scene) {
    const MeshBuilder mesh(12);
    const Vec2 inner{2 * kHalfWidth, 2 * kHalfDepth};
    const MeshBuilder yard = mesh.At({{kCentre.x, 0, kCentre.z}});
    AddGround(yard, kDesert);
    // Growing the inner size by one wall thickness adds half of it on each side, which puts this
    // line along the middle of the wall and keeps the inner face at the yard's edge.
    const Outline rim = RoundedRectangle(inner + Vec2{kWallThickness, kWallThickness}, 2.4f);
    AddBlockWall(yard, Closed(rim));
    const Vec2 half = inner / 2.0f + Vec2{kWallThickness / 2, kWallThickness / 2};
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        // Each corner gives three pillars: itself and one along either wall. For corner (1, 1) the
        // factors are (1, 1), (0.55, 1) and (1, 0.4), times half.
        for (const Vec2& along : {Vec2{0, 0}, Vec2{-corner.x * 0.45f, 0}, Vec2{0, -corner.y * 0.6f}}) {
            const Vec2 at = (corner + along) * half;
            AddPillar(yard, {{at.x, 0, at.y}}, kBrick, kSand);
        }
    }

    Scatter scatter(yard, {.clear = inner / 2.0f + Vec2{2.5f, 2.5f}});
    // A fixed seed gives the ponds the same shape in every run.
    Generator random(3);
    AddPond(yard, Blob({5, 3.5f}, random), {{-kHalfWidth - 8, 0, 3}});
    scatter.Avoid({-kHalfWidth - 8, 3}, 6.5f);
    AddPond(yard, Blob({4, 2.5f}, random), {{kHalfWidth + 6, 0, -kHalfDepth - 5}});
    scatter.Avoid({kHalfWidth + 6, -kHalfDepth - 5}, 5);
    scatter.Place({.count = 8, .radius = 3.5f, .distance = {2, 16}},
                  [](const MeshBuilder& at, Generator&) { AddMesa(at); });
    scatter.Place({.count = 12, .radius = 2.4f}, [](const MeshBuilder& at, Generator&) { AddPalm(at); });
    scatter.Place({.count = 22, .radius = 1.4f}, [](const MeshBuilder& at, Generator&) { AddCactus(at); });
    scatter.Place({.count = 30, .radius = 0.6f}, [](const MeshBuilder& at, Generator&) { AddPebble(at); });
    AddScenery(scene, "Desert", mesh.Build());

    // Light squares that each ground material tints.
    const MeshBuilder floor(12);
    AddCheckeredFloor(floor.At({{kCentre.x, kLayer, kCentre.z}}), inner, 2.6f, kWhite, Hex(0xF3EADA));
    Object& ground = scene.Add("Ground");
    // No material is set here; LevelGenerator::CreateLevel draws one from GroundMaterials at each
    // layout.
    return ground.Add<MeshRenderer>({.mesh = floor.Build(), .castsShadow = false, .isStatic = true});
}

std::vector<MaterialPtr> GroundMaterials() {
    return {MakeMaterial({.name = "Sand", .color = Hex(0xFBE3B0)}),
            MakeMaterial({.name = "Clay", .color = Hex(0xF6CDB4)}),
            MakeMaterial({.name = "Stone", .color = Hex(0xE4E0CF)})};
}

void AddYardConfetti(Object& parent) {
    for (const float x : {-0.6f, 0.0f, 0.6f}) {
        AddConfetti(parent, {.scale = 1.4f, .position = {x * kHalfWidth, 2, 0}}).loop = true;
    }
}

}  // namespace kb::TankPixel
