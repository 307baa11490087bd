/*
 * Builds the arena in code: the stage and its camera, the sounds, the pit with its bouncing walls,
 * a tank and a field for each seat, and the manager and interface that run the match. BuildScene
 * hands on what one step makes to the next: the canvas goes to the tanks, the tanks to the
 * manager, the camera and countdown to the interface. Positions come from the pit's measures and
 * from a seat's side and end, which are signs that mirror one layout over the pit.
 */
#include "art/effects/Bursts.h"
#include "art/scenery/Layout.h"
#include "art/ui/SeatWidgets.h"
#include "engine/physics/Collider.h"
#include "games/common/Countdown.h"
#include "games/common/Stage.h"
#include "games/tap/Virazoru/Arena.h"
#include "games/tap/Virazoru/GUIController.h"
#include "games/tap/Virazoru/GameManager.h"
#include "games/tap/Virazoru/Models.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/PlayerMovementController.h"
#include "games/tap/Virazoru/PlayerPhysicsController.h"
#include "games/tap/Virazoru/SoundController.h"
#include "games/tap/Virazoru/Walls.h"
#include "games/tap/family/Seats.h"

namespace kb::Virazoru {
namespace {

using art::kSides;

// Each throws a ball of mass 1 this many units a second, against a bullet's 8 (Ball::bounceForce 400).
constexpr float kSideWallThrow = 250;  // 5
constexpr float kDividerThrow = 650;   // 13: off the dividers and shutters, back over the ridge.

struct Stage {
    Object& canvas;
    Camera& camera;
};

// Fixes the angle of view first and then fits the zoom to the rim, so that the view follows the
// pit's measures.
Stage AddStage(Scene& scene) {
    const Vec3 middle{0, 0, -0.8f};
    const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt(middle, 64, 34),
                                                         .camera = {.nearPlane = 10},
                                                         .daylight = {.shadowRadius = 36}});
    // The rim, with its corners cut: they may pass under the controls, where no tank stands.
    const float x = kPitHalfLength + kWallThickness;
    const float z = kPitHalfWidth + kWallThickness;
    constexpr float kCut = 3.5f;
    std::vector<Vec3> rim;
    // Each corner gives two points, 3.5 in along either wall. Corner {1, 1} gives (x, z - 3.5) and
    // (x - 3.5, z), which makes eight points in all.
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        rim.push_back({corner.x * x, kPitDepth, corner.y * (z - kCut)});
        rim.push_back({corner.x * (x - kCut), kPitDepth, corner.y * z});
    }
    common::ZoomToFit(stage.camera, rim, {.edge = 12, .controls = 110});
    return {stage.canvas, stage.camera};
}

// Every value of Clips has its pair here. Sounds are matched by key and not by place, so the order
// is free, but a new clip needs a pair of its own.
void AddSounds(Scene& scene) {
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::button_click, "click"},
                                                         {Clips::tick, "countdown"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::shoot, "cannon"},
                                                         {Clips::hitBounceBullet, "ricochet"},
                                                         {Clips::hitBounceBall, "bounce"},
                                                         {Clips::explosionBall, "explosion-big"},
                                                         {Clips::frontWallPlacement, "wall-slam"},
                                                         {Clips::fitil, "fuse"},
                                                         {Clips::tick2, "countdown-go"}},
                                             .music = {"toy-box", "rush-hour"}});
}

// A box of the arena. Its object is placed at `origin`, from which a bouncing wall throws the ball.
Object& AddBlock(Object& parent, std::string name, Vec3 origin, Vec3 centre, Vec3 size) {
    Object& block = parent.AddChild(std::move(name), {origin});
    // The caller gives the centre in the parent's terms, but a collider's centre counts from its
    // own object, hence the subtraction. With the origin at z 60 and the centre at z 10, the
    // collider gets -50 and so still stands at 10.
    block.Add<BoxCollider>({.size = size, .centre = centre - origin});
    return block;
}

void AddPit(Scene& scene) {
    Object& pit = scene.Add("Pit");
    // The slab slopes, so it must be longer than the ground it covers: a run of 10 at a tilt of 60
    // degrees would need a length of 20.
    const float length = kFieldFrom / std::cos(Radians(kFloorTilt));
    for (const float side : kSides) {
        // Points up and away from the ridge. The midpoint of the slope lies on the top face, so
        // the box, which is 1 thick, is moved half of that down along the normal.
        const Vec3 normal{side * std::sin(Radians(kFloorTilt)), std::cos(Radians(kFloorTilt)), 0};
        Object& floor = pit.AddChild(
            "Floor", {Vec3{side * kFieldFrom / 2, kRidgeHeight / 2, 0} - normal * 0.5f, {0, 0, -side * kFloorTilt}});
        floor.Add<BoxCollider>({.size = {length, 1, 2 * kPitHalfWidth}});
    }
    const float wallY = kPitDepth / 2;
    // Centred on half the depth, this leaves 1 unit more at the top and at the bottom.
    const float wallHeight = kPitDepth + 2;
    for (const float end : kSides) {
        // Far behind the wall, so that the throw goes back across the pit.
        AddBlock(pit, "WallBounce", {0, kBallRadius, end * 60}, {0, wallY, end * (kPitHalfWidth + kWallThickness / 2)},
                 {2 * (kPitHalfLength + kWallThickness), wallHeight, kWallThickness})
            .Add<WallBounce>({.bounceForce = kSideWallThrow});
    }
    for (const float side : kSides) {
        // A back wall throws nothing, so its object can stay at the middle and the collider alone
        // carries the offset.
        AddBlock(pit, "WallBack", kZero, {side * (kPitHalfLength + kWallThickness / 2), wallY, 0},
                 {kWallThickness, wallHeight, 2 * kPitHalfWidth})
            .Add<WallBack>();
        for (const float end : kSides) {
            // The zone fills the strip between the fuse line and the field, over half of the pit's
            // width. As a trigger it lets the ball through, and its name marks it as a fuse zone.
            AddBlock(pit, kFuseZoneName, kZero, {side * (kFuseFrom + kFieldFrom) / 2, 1, end * kPitHalfWidth / 2},
                     {kFieldFrom - kFuseFrom, 2, kPitHalfWidth})
                .Get<Collider>()
                ->AsTrigger();
        }
    }
}

// Between the two fields of a side, from the fuse zone to the end of the pit.
std::vector<Ref<Object>> AddMidWalls(Scene& scene) {
    std::vector<Ref<Object>> walls;
    Object& midWalls = scene.Add("MidWalls");
    const float length = kPitHalfLength - kFuseFrom;
    for (const float side : kSides) {
        // The origin lies at 40 on the wall's own side, so the throw points mainly along x to the
        // other side, not across into the neighbouring field.
        Object& wall = AddBlock(midWalls, "MidWall", {side * 40, kBallRadius, 0},
                                {side * (kPitHalfLength - length / 2), kPitDepth / 2, 0}, {length, kPitDepth, 0.6f});
        wall.Add<WallBounce>({.bounceForce = kDividerThrow});
        // The model hangs under the far-off origin, so that offset is taken off again to bring it
        // to the collider's middle, with its foot at height 0.
        Object& model = wall.AddChild("Model", {{side * (kPitHalfLength - length / 2) - side * 40, -kBallRadius, 0}});
        model.SetLocalEuler({0, side < 0 ? 0.0f : 180.0f, 0});
        AddMidWallModel(model, length);
        walls.emplace_back(wall);
    }
    return walls;
}

// The seat's field, and the shutter that closes it.
void AddField(Scene& scene, PlayerController& player) {
    const art::SeatStyle& corner = art::kSeats[player.index];
    const float fieldX = corner.side * (kFieldFrom + kPitHalfLength) / 2;
    const float fieldZ = corner.end * kPitHalfWidth / 2;
    // Half of the box's height of 1 lies above its centre, so at -0.5 its top is at height 0; the
    // tile sits a hair above this.
    Object& field = scene.Add(fmt::format("Field{}", player.index + 1), {{fieldX, -0.5f, fieldZ}});
    field.Add<BoxCollider>({.size = {kPitHalfLength - kFieldFrom, 1, kPitHalfWidth}});
    field.Add<PlayerField>({.owner = player});
    Object& tile = AddFieldTile(field, player.index);
    tile.SetLocalPose({{0, 0.5f + art::kLayer, 0}, {0, corner.side < 0 ? 0.0f : 180.0f, 0}});
    player.playerFields.push_back(tile.Get<MeshRenderer>());

    const Vec3 origin{corner.side * 40, kBallRadius, fieldZ};
    // With a thickness of 0.6, the shutter's face towards the field lies right on the fuse line.
    const Vec3 centre{corner.side * (kFuseFrom - 0.3f), kPitDepth / 2, fieldZ};
    Object& front = AddBlock(scene.Add("FrontWalls"), fmt::format("FrontWall{}", player.index + 1), origin, centre,
                             {0.6f, kPitDepth, kPitHalfWidth});
    front.Add<WallBounce>({.bounceForce = kDividerThrow});
    AddShutterModel(front.AddChild("Model", {centre - origin - Vec3{0, kPitDepth / 2, 0}}), kPitHalfWidth);
    // Open at the start: neither its collider nor its model takes part until the object is
    // activated through player.frontWall.
    front.SetActive(false);
    player.frontWall = front;
}

tap::Seats<Game> AddTanks(Scene& scene, Object& canvas) {
    tap::SeatSettings seats{.body = {.useGravity = false, .isKinematic = true}};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        seats.poses[seat].position = {art::kSeats[seat].side * kTankX, 0, art::kSeats[seat].end * 4.5f};
    }
    const tap::Seats<Game> tanks = tap::AddSeats<Game>(scene, canvas, seats);
    const Template bullet = BulletModel();
    for (const Ref<PlayerController>& tank : tanks) {
        const int seat = tank->index;
        const art::SeatStyle& corner = art::kSeats[seat];
        Object& slot = tank->object();
        slot.name = fmt::format("P{}", seat + 1);
        tank->playerSpawnOffset = corner.end * 4.5f;
        tank->pMovement->cheerRotationDirection = corner.side;

        PlayerPhysicsController& physics = *tank->pPhysics;
        physics.hull =
            slot.Add<CylinderCollider>({.radius = kTankRadius, .height = kPitDepth, .centre = {0, kPitDepth / 2, 0}});
        physics.bulletPref = bullet;
        physics.TankMeshPref = TankModel(seat);
        physics.meshBase = slot.AddChild("MeshBase", {.scale = Vec3(kMeshBaseScale)});
        // The first model must be in place before PlayerPhysicsController::OnStart, which reads
        // child 0 and keeps its pose for later models.
        Object& model = scene.Instantiate(physics.TankMeshPref, physics.meshBase);
        model.SetLocalScale(kTankScale);
        model.SetEuler({0, corner.side < 0 ? 90.0f : -90.0f, 0});
        physics.muzzleExplosionPFXParent = art::AddPoof(slot, {.scale = 0.35f, .color = art::kCream});
        // Put on the poof's own object, so the sparks go along when Shoot moves the poof to the
        // muzzle.
        art::AddSparks(physics.muzzleExplosionPFXParent->object(), {.scale = 0.4f, .color = corner.color});

        tank->fillPFX = art::AddSparkle(slot, {.scale = 0.9f, .color = corner.color, .position = {0, 1, 0}});
        tank->pfxParent = AddTankConfetti(slot);
        tank->buttonsDead = art::AddOutMarker(canvas, seat);
        AddField(scene, *tank);
    }
    return tanks;
}

void AddManager(Scene& scene, const tap::Seats<Game>& tanks) {
    Object& object = scene.Add("GameManager");
    GameManager& manager = object.Add<GameManager>();
    manager.Players = tanks;
    // Enough drag that a shot ball slows before it reaches the far fields, so that a rally lasts.
    manager.ballPref = BallModel({.mass = 1, .drag = 0.5f, .bounceForce = 400});
    manager.midWalls = AddMidWalls(scene);

    Object& effects = scene.Add("Effects");
    manager.explosionParent = art::AddExplosion(effects, {.scale = 0.9f});
    // The ring and the debris hang on the explosion's object, so placing that one object places
    // all three.
    art::AddShockRing(manager.explosionParent->object(), {.scale = 1.2f});
    art::AddDebris(manager.explosionParent->object(), {.color = art::kDark});
    manager.ballClashPFXParent = art::AddSparks(effects, {.scale = 0.35f});
    manager.ballClashPFXParentBlack = art::AddPoof(effects, {.scale = 0.4f, .color = art::kDark});
}

}  // namespace

void BuildScene(Scene& scene) {
    const Stage stage = AddStage(scene);
    AddArenaScenery(scene);
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    AddPit(scene);
    const tap::Seats<Game> tanks = AddTanks(scene, stage.canvas);
    AddManager(scene, tanks);

    common::Countdown& countdown = common::AddCountdown(stage.canvas, {.texts = {"READY", "GO"}, .stepTime = 0.5f});
    GUIController& gui = common::AddGUIController<Game>(scene, stage.canvas, "20_Virazoru");
    gui.countdown = countdown;
    gui.orbit = stage.camera.object().Add<common::CameraOrbit>();
}

}  // namespace kb::Virazoru
