/*
 * Builds the ship match in code: stage, wrap lines, sounds, ships, match manager, pickups and GUI.
 * Small builders add one group each, and BuildScene calls them in order, passing on the canvas and
 * the seats that later steps need. Bullets, blasts and pickups are only described here, as
 * templates whose lambdas build the object when it is instantiated. The wrap lines and spawn
 * points get their places later, in their own OnStart, which fits them to the camera.
 */
#include <fmt/core.h>

#include "art/Palette.h"
#include "core/GameCanvasButton.h"
#include "core/Wall.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "games/buttons/ZuvurAruroz/Arena.h"
#include "games/buttons/ZuvurAruroz/Bullet.h"
#include "games/buttons/ZuvurAruroz/GUIController.h"
#include "games/buttons/ZuvurAruroz/GameManager.h"
#include "games/buttons/ZuvurAruroz/Models.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/PlayerMovementController.h"
#include "games/buttons/ZuvurAruroz/PlayerPhysicsController.h"
#include "games/buttons/ZuvurAruroz/PlayerUpgradeManager.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"
#include "games/buttons/ZuvurAruroz/SpawnPosition.h"
#include "games/buttons/ZuvurAruroz/TeleportPoints.h"
#include "games/buttons/ZuvurAruroz/UpgradeController.h"
#include "games/buttons/family/Seats.h"
#include "games/common/Stage.h"

namespace kb::ZuvurAruroz {
namespace {

// About one turn in two seconds, so that a player can time a press to the heading they want.
constexpr float kTurnSpeed = 3.2f;
// At 30 frames a second a driving ship goes 8 a second: across the screen's height in under three seconds, and
// across a wide screen in about four.
constexpr float kDriveSpeed = 240;
// A release stops the ship dead and sends it drifting at 3 a second, slowing as it goes.
constexpr float kReleasePush = 150;
// Slows the drift after a release. A driving ship hardly feels it, since Move sets its velocity
// anew each frame.
constexpr float kShipDrag = 0.8f;
// An impulse: on a ship of mass 1 it changes the speed by 6 at once, twice what a release gives.
constexpr float kClashKnock = 6;
// Shots fly at 20 a second, the double-fire ones for two seconds and the octo-fire ones for one.
constexpr float kShotSpeed = 100;
// Multiplied by that distance and by 10 it is a force of 1.9 * 5.3 * 10 = 100.7; on a mass of 0.1,
// through one step of 0.02 s, that makes about 20 a second. Moving the muzzles in or out changes
// the speed.
constexpr float kBurstSpeed = 5.3f;  // Its muzzles are 1.9 from the ship's centre.
// Sets the burst's speed too, as that is fired with a plain force; double-fire shots are given an
// acceleration and keep their speed whatever the mass.
constexpr float kShotMass = 0.1f;

// Where each seat's ship appears, on the screen: on its own side of the middle, and clear of the hint at the middle
// of its quarter.
constexpr PerSeat<Vec2> kSpawnViewport{{{0.37f, 0.34f}, {0.63f, 0.34f}, {0.63f, 0.66f}, {0.37f, 0.66f}}};

// Beyond each wrap line, out of sight and out of any ship's reach, a wall that ends the shots that leave the screen.
constexpr float kWallBeyond = 3.5f;

// The view is orthographic and straight down, so a point of the screen has the same x and z at any
// depth; the spawn points and the wrap lines count on it.
Object& AddStage(Scene& scene) {
    const common::Stage stage = common::AddStage(
        scene, {.cameraPose = common::LookingDownAt(kZero, 90, kCameraHeight),
                .camera = {.orthographic = true,
                           .orthographicSize = kViewHalfHeight,
                           .farPlane = 200,
                           .skyTop = Hex(0x161B44),
                           .skyBottom = Hex(0x161B44)},
                .daylight = {.towardSun = {-0.3f, 0.9f, 0.25f}, .sky = {0.5f, 0.55f, 0.9f}, .shadowRadius = 26}});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    SoundController& sound =
        common::AddSoundController<Game>(scene, {.effects = {{Clips::shoot, "laser"},
                                                             {Clips::explosion, "explosion"},
                                                             {Clips::hit, "zap"},
                                                             {Clips::getUpgrade, "power-up"},
                                                             {Clips::pop, "pop"},
                                                             {Clips::over, "round-over"},
                                                             {Clips::bell, "metal-high"},
                                                             {Clips::upgradeShoot2, "laser-big"},
                                                             {Clips::speedJump, "boost"},
                                                             {Clips::engineLoop, "thruster-loop"},
                                                             {Clips::victory, "victory"},
                                                             {Clips::fight, "fight"},
                                                             {Clips::start, "pause"},
                                                             {Clips::button_click, "click"},
                                                             {Clips::eliminated, "eliminated"},
                                                             {Clips::gameoverEkstra, "crowd-cheer"}},
                                                 .music = {"star-run", "midnight", "toy-box"},
                                                 .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
    // The hum's source gets its clip once, here; the ships' PlayLoop calls bring only a flag and a
    // volume.
    sound.sourceFXLoop->clip = sound.ClipOf(Clips::engineLoop);
}

// The wrap lines, each with its wall, and the four corners.
void AddTeleportPoints(Scene& scene) {
    // The lines must be added as TOP, BOTTOM, LEFT, RIGHT, because TeleportPoints takes its
    // children by index.
    Object& root = scene.Add("TeleportPoints");
    TeleportPoints& points = root.Add<TeleportPoints>();
    const struct {
        const char* name;
        Vec3 beyond;
        Vec3 size;
    } lines[] = {{"TOP", {0, 0, kWallBeyond}, {400, 4, 2}},
                 {"BOTTOM", {0, 0, -kWallBeyond}, {400, 4, 2}},
                 {"LEFT", {-kWallBeyond, 0, 0}, {2, 4, 400}},
                 {"RIGHT", {kWallBeyond, 0, 0}, {2, 4, 400}}};
    for (const auto& line : lines) {
        // A child of its line, so it moves along when the line is fitted to the screen. With 3.5
        // to its centre and a thickness of 2, its near face is 2.5 past the line.
        Object& wall = root.AddChild(line.name).AddChild("Limit", {line.beyond});
        wall.layer = kLimitLayer;
        wall.Add<BoxCollider>({.size = line.size});
        wall.Add<Wall>();
    }
    Object& corners = scene.Add("Corners");
    // Four are needed: with fewer, TeleportPoints places none of them.
    for (int i = 0; i < 4; ++i) corners.AddChild(fmt::format("Corner{}", i + 1)).Add<CornerObject>();
    points.cornersParent = corners;
}

// The seat is captured by value, because the lambda runs at each shot, after this call has
// returned. Without gravity, with y frozen and all rotation locked, a shot keeps to the plane of
// the ships.
Template BulletTemplate(int seat) {
    return {"Bullet", [seat](Object& shot) {
                shot.Add<RigidBody>({.mass = kShotMass,
                                     .useGravity = false,
                                     .frozenPosition = {.y = true},
                                     .frozenRotation = kAllAxes,
                                     .continuous = true});
                Bullet& bullet = shot.Add<Bullet>();
                bullet.coll = shot.Add<SphereCollider>({.radius = kBulletRadius}).WithSurface(0, 0);
                AddBulletModel(shot, seat);
            }};
}

Template BlastTemplate(int seat) {
    return {"Explosion", [seat](Object& blast) { AddShipBlast(blast, seat); }};
}

PerSeat<Ref<SpawnPosition>> AddSpawnPositions(Scene& scene) {
    Object& parent = scene.Add("SpawnPositions");
    PerSeat<Ref<SpawnPosition>> spawns;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        spawns[seat] = parent.AddChild(fmt::format("Spawn{}", seat + 1)).Add<SpawnPosition>();
        spawns[seat]->initialViewPortPosition = {kSpawnViewport[seat], 25};
    }
    return spawns;
}

// Gives each ship made by AddSeats its button, model, physics settings and guns, all matched by
// seat index. AddSeats must have filled pMovement and pPhysics, which are dereferenced here.
buttons::Seats<Game> AddShips(Scene& scene, Object& canvas) {
    // Added first, so that each ship is turned to the middle before its physics take their start rotation.
    const PerSeat<Ref<SpawnPosition>> spawns = AddSpawnPositions(scene);
    // Rotation is left free about y alone, the axis of the spin. Zero angular drag and a limit of
    // 12 leave the turn speed of 3.2 untouched.
    const buttons::SeatSettings seats{.poses = common::CornerPoses(7, 4),
                                      .body = {.mass = 1,
                                               .drag = kShipDrag,
                                               .angularDrag = 0,
                                               .maxAngularVelocity = 12,
                                               .useGravity = false,
                                               .frozenPosition = {.y = true},
                                               .frozenRotation = {.x = true, .z = true}},
                                      .lives = 5};
    const buttons::Seats<Game> ships = buttons::AddSeats<Game>(scene, canvas, seats);
    for (const Ref<PlayerController>& player : ships) {
        const int seat = player->index;
        Object& slot = player->object();
        player->UseButton<GameCanvasButtonOpen>(art::AddQuarterButton(*player->buttonParent, seat));
        const art::TapHint hint = art::AddTapHint(*player->buttonParent, seat);
        hint.hand->SetActive(false);
        hint.touchArea->object().SetActive(false);
        player->fingerTapParent = hint.hand;
        // Half of a two-way link: SpawnPosition::OnStart sets the other half and then places the
        // ship.
        spawns[seat]->player = player;

        const ShipParts parts = AddShipModel(slot, seat);
        slot.layer = kShipLayer;
        slot.Add<BoxCollider>({.size = kShipSize, .centre = {0, 0.4f, 0}}).WithSurface(0, 0.3f);

        PlayerMovementController& drive = *player->pMovement;
        drive.RotationSpeed = kTurnSpeed;
        drive.ForwardSpeed = kDriveSpeed;
        drive.ForwardForce = kReleasePush;
        drive.thrusterParent = parts.thrusters;

        PlayerPhysicsController& physics = *player->pPhysics;
        physics.ExplosionPref = BlastTemplate(seat);
        physics.backForce = kClashKnock;
        // An object of its own and not a child of the ship, so it neither shrinks with an
        // exploding ship nor follows it after the clash.
        physics.clashSmoke = AddClashSparks(scene.Add(fmt::format("ClashSmoke{}", seat + 1)));

        PlayerUpgradeManager& guns = slot.Add<PlayerUpgradeManager>();
        guns.BulletPref = BulletTemplate(seat);
        // The same shot serves both kinds of fire; what differs is the push and the lifetime given
        // at firing, 2 s against 1 s.
        guns.RoundBulletPref = BulletTemplate(seat);
        guns.bSpawnPositionObj = parts.muzzles;
        guns.bSpawnPositionObjOcto = parts.octoMuzzles;
        guns.bSpeed = kShotSpeed;
        guns.bSpeedOcto = kBurstSpeed;
        guns.anases = slot.Add<AudioSource>();
        guns.UpgradeSound = Sound("bonus", "octoFire");
        // Linked by hand, since the manager did not exist when AddSeats made the player.
        player->pUpgrade = guns;
    }
    return ships;
}

Template PickupTemplate(bool octo) {
    return {octo ? "OctoFire" : "DoubleFire", [octo](Object& pickup) {
                // A trigger, so a ship flies through it without a knock; the marker component
                // added next tells OnTriggerEnter which kind it is.
                pickup.Add<SphereCollider>({.radius = kPickupRadius}).AsTrigger();
                if (octo) {
                    pickup.Add<OctoFireUpgrade>();
                    AddOctoFireModel(pickup);
                } else {
                    pickup.Add<DoubleFireUpgrade>();
                    AddDoubleFireModel(pickup);
                }
            }};
}

void AddUpgrades(Scene& scene) {
    UpgradeController& spawner = scene.Add("UpgradeController").Add<UpgradeController>();
    spawner.UpgradesPrefList = {PickupTemplate(false), PickupTemplate(true)};
    Object& points = scene.Add("UpgradeSpawnPoints");
    // A loose grid over the middle, clear of the corners' controls and of the ships' spawn points. The last point is
    // never drawn.
    const float xs[] = {-9.5f, -3.2f, 3.2f, 9.5f};
    const float zs[] = {-5.2f, 0, 5.2f};
    for (const float z : zs) {
        for (const float x : xs) {
            // The four outer corners are moved: (-9.5, -5.2) becomes (-5.89, -6.24), while (-9.5,
            // 0) stays where it is.
            const bool corner = std::abs(x) > 9 && std::abs(z) > 5;
            const Vec3 at = corner ? Vec3{x * 0.62f, 0, z * 1.2f} : Vec3{x, 0, z};
            // The count is taken before the child is added, so the names run from Point1 to
            // Point12.
            points.AddChild(fmt::format("Point{}", points.ChildCount() + 1), {at});
        }
    }
    // Must stay last: as the point that is never drawn, it keeps all twelve of the grid in the
    // draw.
    points.AddChild("Middle");
    spawner.SpawnPointsParent = points;
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddSpace(scene);
    AddTeleportPoints(scene);
    // Ships pass through the walls, so that the wrap alone brings them back; the walls are there
    // for the shots.
    physics::IgnoreLayerCollision(kShipLayer, kLimitLayer);

    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsSpace);
    // The ships come before the manager, which takes the seats and their healthGos from them in
    // seat order.
    const buttons::Seats<Game> ships = AddShips(scene, canvas);

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = ships;
    manager.healthGosP1 = ships[0]->healthGos;
    manager.healthGosP2 = ships[1]->healthGos;
    manager.healthGosP3 = ships[2]->healthGos;
    manager.healthGosP4 = ships[3]->healthGos;

    AddUpgrades(scene);
    common::AddGUIController<Game>(scene, canvas, "2_SpaceScene");
}

}  // namespace kb::ZuvurAruroz
