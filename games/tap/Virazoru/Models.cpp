#include "games/tap/Virazoru/Models.h"

#include <cmath>

#include "art/cast/Face.h"
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/ParticleMeshes.h"
#include "art/effects/Streams.h"
#include "art/mesh/Assembler.h"
#include "art/props/Crate.h"
#include "art/props/Fittings.h"
#include "art/props/MovingParts.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "games/tap/Virazoru/Arena.h"
#include "games/tap/Virazoru/Ball.h"
#include "games/tap/Virazoru/Bullet.h"
#include "games/tap/Virazoru/ReloadRing.h"
#include "games/tap/Virazoru/Tower.h"

namespace kb::Virazoru {

using namespace art;

namespace {

constexpr Color kFloor = Hex(0xF2DDB6);
constexpr Color kFloorDark = Hex(0xE8CFA2);
constexpr Color kPitWall = Hex(0x6F7FB8);
constexpr Color kCoping = Hex(0xFFF1D6);
constexpr Color kHazard = Hex(0xFFB02E);
constexpr Color kBomb = Hex(0x2C3157);
constexpr int kRingSegments = 20;
constexpr float kRingRadius = 2.6f;
constexpr float kPieceMass = 0.3f;
// The sweep starts with the countdown and starts again from wherever it has got to when the tank goes into play, a
// little over 1.3 s later. From here it is then along one side wall, and sweeps to the other through straight ahead.
constexpr float kTurretStartYaw = 90 + 1.3f * 90 + 3;

// The model's own scale, at which its ring shows at full size.
constexpr float kModelScale = kTankScale * kMeshBaseScale;
constexpr float kRingShownScale = 10;

void AddPiece(Object& piece) {
    piece.Add<RigidBody>({.mass = kPieceMass, .angularDrag = 0.3f, .isKinematic = true});
}

// A ring of segments lying around the tank, built at world size below a holder that shows it at a scale of 10.
ReloadRing& AddReloadRing(Object& tank, int seat) {
    Object& holder = tank.AddChild("RingHolder", {.position = {0, 0.03f, 0}, .scale = kZero});
    Object& ring = holder.AddChild("Ring", {.scale = Vec3(1 / (kModelScale * kRingShownScale))});
    static PerSeat<MeshPtr> tracks;
    static MeshPtr segment;
    if (!segment) {
        const MeshBuilder arc(40);
        arc.Torus(kRingRadius, 0.34f, Glowing(kWhite, 0.3f), {}, 360.0f / kRingSegments - 6);
        segment = arc.Build();
    }
    if (!tracks[seat]) {
        const MeshBuilder track(40);
        track.WithoutShadow().Ring(kRingRadius - 0.45f, kRingRadius + 0.45f, Matte(Darker(kSeats[seat].shade, 0.25f)));
        tracks[seat] = track.Build();
    }
    AddModel(ring, "Track", tracks[seat], {{0, -0.02f, 0}});
    ReloadRingSettings settings{.material = MakeMaterial()};
    const float arcDegrees = 360.0f / kRingSegments;
    for (int i = 0; i < kRingSegments; ++i) {
        Object& part = ring.AddChild(fmt::format("Segment{}", i), {.euler = {0, i * arcDegrees + arcDegrees - 90, 0}});
        part.Add<MeshRenderer>({.mesh = segment, .material = settings.material, .castsShadow = false});
        settings.segments.emplace_back(part);
    }
    return ring.Add<ReloadRing>(std::move(settings));
}

void ShapeHull(const MeshBuilder& hull, Color color, Color shade) {
    hull.Box({1.2f, 0.58f, 1.76f}, 0.2f, color, {{0, 0.54f, 0}});
    hull.Box({1.0f, 0.12f, 1.3f}, 0.05f, shade, {{0, 0.84f, -0.05f}});
    for (const float side : kSides) {
        hull.Sphere(0.1f, Glowing(Hex(0xFFF3B0), 0.6f), {{side * 0.33f, 0.62f, 0.86f}});
    }
}

void ShapeTrack(const MeshBuilder& track, Color color) {
    track.Box({0.48f, 0.56f, 2}, 0.24f, kDark);
    for (const float z : {-0.62f, 0.0f, 0.62f}) track.Cone(0.18f, 0.18f, 0.53f, 0.01f, kSteel, {{0, 0, z}, kAcross});
    for (int i = -3; i <= 3; ++i) track.Box({0.46f, 0.07f, 0.11f}, 0.011f, kGunmetal, {{0, 0.28f, i * 0.25f}});
    track.Box({0.36f, 0.14f, 1.3f}, 0.06f, color, {{0, 0.36f, 0}});
}

void ShapeBarrel(const MeshBuilder& barrel, Color color) {
    barrel.Cylinder(0.16f, 0.9f, kGunmetal, {{0, 0, 0.9f}, kLengthwise});
    barrel.Cylinder(0.23f, 0.32f, color, {{0, 0, 1.33f}, kLengthwise});
    barrel.Disc(0.12f, Matte(kInk), {{0, 0, 1.5f}, kLengthwise});
}

void BuildTank(Object& root, int seat) {
    const SeatStyle& style = kSeats.at(seat);
    const Assembler model(KindOf("VirazoruTank", style.color), {});
    Object& tank = model.AddGroup(root, "Tank");
    AddPiece(model.AddPart(tank, "Hull", {}, [&](auto& mesh) { ShapeHull(mesh, style.color, style.shade); }));
    for (const float side : kSides) {
        AddPiece(model.AddPart(tank, Sided(side, "Track"), {{side * 0.72f, 0.28f, 0}},
                               [&](auto& mesh) { ShapeTrack(mesh, style.color); }));
    }
    Object& turret =
        model.AddPart(tank, "Turret", {{0, 0.8f, -0.08f}, {0, kTurretStartYaw, 0}}, [&](const MeshBuilder& mesh) {
            mesh.Cone(0.66f, 0.58f, 0.48f, 0.18f, style.shade, {{0, 0.2f, 0}});
            ShapeBadge(mesh, seat, 0.2f, {{0, 0.26f, -0.62f}, {0, 180, 0}});
        });
    AddPiece(turret);
    Object& barrel =
        model.AddPart(turret, "Barrel", {{0, 0.22f, 0}}, [&](auto& mesh) { ShapeBarrel(mesh, style.color); });
    // Its right is the barrel's forward, which is the way the bullet flies.
    Object& muzzle = barrel.AddChild("Muzzle", {{0, 0, 1.6f}, {0, -90, 0}});
    Rider& rider = AddRider(turret, seat, model.Inner({{0, 0.76f, -0.03f}, {-15, 0, 0}, Vec3(0.78f)}));
    rider.facesCamera = true;
    rider.Show(Face::Fierce);
    turret.Add<Tower>({.bulletSpawnPos = muzzle, .fillImage = AddReloadRing(tank, seat)});
}

ClipPtr Fizzing() {
    return std::make_shared<AnimationClip>(
        AnimationClip{0.8f, true, {{"Fuse", Channel::Scale, {{0, kOne}, {0.4f, Vec3(1.3f)}, {0.8f, kOne}}}}});
}

// Swells and shows its red shell in quick beats.
ClipPtr Flashing() {
    return std::make_shared<AnimationClip>(
        AnimationClip{0.3f,
                      true,
                      {{"Body", Channel::Scale, {{0, kOne}, {0.15f, Vec3(1.12f)}, {0.3f, kOne}}},
                       {"Alarm", Channel::Visible, {{0, kOne}, {0.15f, kZero}, {0.3f, kOne}}},
                       {"Fuse", Channel::Scale, {{0, Vec3(1.6f)}, {0.15f, Vec3(2)}, {0.3f, Vec3(1.6f)}}}}});
}

MeshPtr BombBody() {
    const MeshBuilder mesh(60);
    mesh.Sphere(kBallRadius, {kBomb, 0.8f});
    mesh.Cylinder(0.32f, 0.3f, kGunmetal, {{0, kBallRadius - 0.02f, 0}});
    mesh.Torus(kBallRadius * 0.99f, 0.06f, kHazard, {{}, {90, 0, 0}});
    mesh.Ellipsoid({0.26f, 0.18f, 0.1f}, Matte(kWhite), {{-0.38f, 0.5f, 0.72f}, {-30, -25, 0}});
    return mesh.Build();
}

MeshPtr BombAlarm() {
    const MeshBuilder mesh(60);
    mesh.Sphere(kBallRadius * 1.04f, Glowing(Hex(0xFF3B30), 0.8f));
    return mesh.Build();
}

MeshPtr FuseMesh() {
    const MeshBuilder mesh(60);
    mesh.Chain({{0, 0, 0}, {0.08f, 0.25f, 0}, {0.2f, 0.42f, 0.05f}}, 0.07f, kWood);
    return mesh.Build();
}

void BuildBall(Object& object, const BallTuning& tuning) {
    Ball& ball = object.Add<Ball>();
    ball.bounceForce = tuning.bounceForce;
    object.Add<RigidBody>({.mass = tuning.mass, .drag = tuning.drag, .angularDrag = 0.4f, .maxAngularVelocity = 30});
    object.Add<SphereCollider>({.radius = kBallRadius}).WithSurface(0.6f, 0.55f);
    Object& model = object.AddChild("Model");
    model.Add<MeshGroup>();
    static const MeshPtr body = BombBody();
    static const MeshPtr alarm = BombAlarm();
    static const MeshPtr fuse = FuseMesh();
    AddModel(model, "Body", body);
    Object& alarmShell = AddModel(model, "Alarm", alarm);
    alarmShell.SetActive(false);
    Object& wick = AddModel(model, "Fuse", fuse, {{0, kBallRadius + 0.25f, 0}});
    AddEffect(wick, "Spark", {.position = {0.2f, 0.45f, 0.05f}, .playOnWake = true},
              {.mesh = particles::Ember(),
               .loop = true,
               .rate = 30,
               .radius = 0.05f,
               .lifetime = {0.15f, 0.3f},
               .speed = {1, 2.5f},
               .size = {0.12f, 0.25f},
               .palette = {Hex(0xFFE066), Hex(0xFF8A2E), kWhite},
               .sizeOverLife = kPopAndShrink});
    ball.anim = model.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Fizz", Fizzing()}, {"Flash", Flashing()}},
        .transitions = {{.to = "Flash", .when = {If("patlama")}}, {.to = "Fizz", .when = {Unless("patlama")}}}}));

    Object& burnt = object.AddChild("Burnt");
    AddSmoke(burnt, {.scale = 0.6f, .color = kDark, .playOnWake = true});
    AddFlame(burnt, {.scale = 0.8f, .playOnWake = true});
    burnt.SetActive(false);
    ball.PatlamaEfckt = burnt;
}

void BuildBullet(Object& object) {
    Bullet& bullet = object.Add<Bullet>();
    object.Add<RigidBody>({.mass = 0.04f, .useGravity = false, .frozenRotation = kAllAxes, .continuous = true});
    object.Add<SphereCollider>({.radius = 0.35f}).WithSurface(0, 1);
    static const MeshPtr shell = [] {
        const MeshBuilder mesh(80);
        mesh.Sphere(0.3f, Glowing(kCream, 0.6f));
        return mesh.Build();
    }();
    AddModel(object, "Shell", shell);
    bullet.coloredTail = AddEffect(object, "Tail", {.playOnWake = true},
                                   {.mesh = particles::Ember(),
                                    .loop = true,
                                    .ratePerUnit = 5,
                                    .radius = 0.05f,
                                    .lifetime = {0.25f, 0.35f},
                                    .size = {0.45f, 0.55f},
                                    .startColor = kWhite,
                                    .sizeOverLife = {1, 0.75f, 0.4f, 0}});
}

}  // namespace

Template TankModel(int seat) {
    return {"Tank", [seat](Object& root) { BuildTank(root, seat); }};
}

Template BallModel(BallTuning tuning) {
    return {"Ball", [tuning](Object& ball) { BuildBall(ball, tuning); }};
}

Template BulletModel() {
    return {"Bullet", BuildBullet};
}

Object& AddFieldTile(Object& parent, int seat) {
    (void)seat;
    const float length = kPitHalfLength - kFieldFrom;
    const MeshBuilder mesh(20);
    mesh.Tile({length, kPitHalfWidth}, Matte(kWhite));
    mesh.Tile({length - 0.8f, kPitHalfWidth - 0.8f}, Matte(Hex(0xE4E4E4)), {{0, kLayer, 0}});
    for (int i = 0; i < 3; ++i) {
        mesh.Patch({{-0.5f, -0.9f}, {0.5f, 0}, {-0.5f, 0.9f}, {-0.1f, 0}}, Matte(kWhite),
                   {{-length / 2 + 0.9f + i * 1.1f, 2 * kLayer, 0}, {0, 180, 0}});
    }
    return AddModel(parent, "Tile", mesh.Build());
}

void AddShutterModel(Object& wall, float length) {
    const MeshBuilder mesh(24);
    mesh.Box({0.6f, kPitDepth, length}, 0.15f, kSteel, {{0, kPitDepth / 2, 0}});
    for (float z = -length / 2 + 1; z < length / 2; z += 2) {
        mesh.Box({0.64f, 0.5f, 1}, 0.08f, kHazard, {{0, kPitDepth - 0.4f, z}});
        mesh.Box({0.64f, 0.5f, 1}, 0.08f, kInk, {{0, kPitDepth - 0.4f, z + 1}});
    }
    Object& model = AddModel(wall, "Shutter", mesh.Build());
    model.SetLocalPosition({0, -kPitDepth, 0});
    tween::LocalMoveY(model, 0, 0.35f).SetEase(Ease::OutBack);
}

void AddMidWallModel(Object& wall, float length) {
    const MeshBuilder mesh(24);
    mesh.Box({length, kPitDepth * 0.75f, 0.6f}, 0.2f, kCoping, {{0, kPitDepth * 0.375f, 0}});
    mesh.Cylinder(0.55f, kPitDepth * 0.85f, kHazard, {{-length / 2, kPitDepth * 0.425f, 0}});
    AddModel(wall, "Divider", mesh.Build());
}

Object& AddTankConfetti(Object& slot) {
    Object& party = slot.AddChild("Confetti");
    AddConfetti(party, {.scale = 0.9f, .position = {0, 1, 0}});
    AddGlitter(party, {.scale = 1.4f, .position = {0, 3, 0}});
    return party;
}

void AddArenaScenery(Scene& scene) {
    const MeshBuilder mesh(10);
    const Vec2 pit{2 * kPitHalfLength, 2 * kPitHalfWidth};
    const Outline rim = RoundedRectangle(pit + 2 * kWallThickness, 1.5f);
    // The garden lies at the height of the pit's rim.
    AddGround(mesh, kGrass, {{0, kPitDepth, 0}}, {rim});
    for (const float side : kSides) {
        // Each half of the floor, tilted down from the ridge to the field.
        const MeshBuilder half = mesh.At({{side * kFieldFrom / 2, kRidgeHeight / 2, 0}, {0, 0, -side * kFloorTilt}});
        const float length = kFieldFrom / std::cos(Radians(kFloorTilt));
        const float floor = length * kFuseFrom / kFieldFrom;
        AddCheckeredFloor(half.At({{side * (floor - length) / 2, 0, 0}}), {floor, pit.y}, 3, kFloor, kFloorDark);
        // The fuse zone, in warning stripes.
        const float width = length - floor;
        const MeshBuilder zone = half.At({{side * (length - width) / 2, 0, 0}});
        zone.Tile({width, pit.y}, Matte(kInk));
        for (float z = -kPitHalfWidth + 0.6f; z < kPitHalfWidth; z += 1.6f) {
            zone.Patch({{-width / 2, z - 0.4f}, {width / 2, z + 0.8f}, {width / 2, z + 1.4f}, {-width / 2, z + 0.2f}},
                       Glowing(kHazard, 0.25f), {{0, kLayer, 0}});
        }
    }
    // The pit's walls and the coping along its rim.
    const MeshBuilder wall = mesh.At({});
    for (const float side : kSides) {
        wall.Box({pit.x + 2 * kWallThickness, kPitDepth + 0.2f, kWallThickness}, 0.1f, kPitWall,
                 {{0, kPitDepth / 2 - 0.1f, side * (kPitHalfWidth + kWallThickness / 2)}});
        wall.Box({kWallThickness, kPitDepth + 0.2f, pit.y}, 0.1f, kPitWall,
                 {{side * (kPitHalfLength + kWallThickness / 2), kPitDepth / 2 - 0.1f, 0}});
    }
    AddBlockWall(mesh, Closed(RoundedRectangle(pit + 2 * kWallThickness + 0.6f, 1.8f)),
                 {.color = kCoping, .block = {1.4f, 0.35f, 2.4f}, .second = Hex(0xFFD9A0)}, {{0, kPitDepth, 0}});

    // Round the garden.
    Generator random(20);
    const float outside = kPitHalfLength + 4;
    for (int i = 0; i < 26; ++i) {
        const float x = random.Float(-60, 60);
        const float z = random.Float(-42, 42);
        if (std::abs(x) < outside + 1 && std::abs(z) < kPitHalfWidth + 5) continue;
        const Pose spot = Spot({x, kPitDepth, z}, random.Float(1.4f, 2.2f), random.Float(0, 360));
        i % 3 == 0 ? AddRoundTree(mesh, spot) : AddBush(mesh, spot, i % 2 ? kLeaf : Hex(0x5DB84A));
    }
    for (const float side : kSides) {
        for (const float end : kSides) {
            const Vec3 corner{side * (outside + 1.5f), kPitDepth, end * (kPitHalfWidth + 4.5f)};
            AddBarrel(mesh, Spot(corner, 1.5f));
            AddBarrel(mesh, Spot(corner + Vec3{side * 1.8f, 0, -end * 0.6f}, 1.5f, 40), Hex(0xE8575A));
            ShapeCrate(mesh.At(Spot(corner + Vec3{-side * 2.6f, 0, end * 1.2f}, 1.6f, 15)));
            const int seat = end < 0 ? (side < 0 ? 0 : 1) : (side < 0 ? 3 : 2);
            AddFlag(mesh, Spot({side * 6, kPitDepth, end * (kPitHalfWidth + 3)}, 1.3f), kSeats[seat].color);
        }
        for (float z = -kPitHalfWidth - 6; z <= kPitHalfWidth + 6; z += 3.2f) {
            AddBush(mesh, Spot({side * (outside + 6), kPitDepth, z}, 1.6f, z * 13));
        }
    }
    for (int i = 0; i < 40; ++i) {
        const Vec3 spot{random.Float(-45, 45), kPitDepth, random.Float(-35, 35)};
        if (std::abs(spot.x) < outside && std::abs(spot.z) < kPitHalfWidth + 3) continue;
        AddFlower(mesh, Spot(spot, 1.2f), i % 3 ? kWhite : Hex(0xFFD45C));
    }
    AddScenery(scene, "Arena", mesh.Build());
}

}  // namespace kb::Virazoru
