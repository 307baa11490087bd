/*
 * Builds the match's scene and sets its tuning: a helicopter for each seat, the limits around
 * them, the items, the sounds and the managers. BuildScene hands each result on to what needs it:
 * the canvas goes to the helicopters and the GUI, the input controller to the hold buttons, and
 * the two wrap points to both the helicopters and the manager. Seat order ties the tables
 * together, so index 0 is the same player in kSpawns, kNames, kRotorPitch and art::kSeats. Shots
 * and items are templates, whose lambdas build an object when one is needed.
 */
#include <fmt/core.h>

#include "art/Palette.h"
#include "core/GameCanvasButton.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectPool.h"
#include "games/buttons/Rerazadir/Bullet.h"
#include "games/buttons/Rerazadir/FireworksSound.h"
#include "games/buttons/Rerazadir/GUIController.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/Models.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerMovementController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/PlayerUpgradeController.h"
#include "games/buttons/Rerazadir/Sky.h"
#include "games/buttons/Rerazadir/SoundController.h"
#include "games/buttons/Rerazadir/Upgrades.h"
#include "games/buttons/family/Seats.h"
#include "games/common/Stage.h"

namespace kb::Rerazadir {
namespace {

// Held, a helicopter speeds up to its climb in a quarter of a second; let go, it eases into a steady sink. With
// gravity off from the start, it sinks the same before and after its first explosion.
constexpr float kClimbSpeed = 5.5f;
constexpr float kSinkSpeed = -5;
constexpr float kLift = 24;
constexpr float kSink = 16;
// The view is 2 * 10 * 16 / 9, or about 35.6 units wide, and 35.6 / 4.5 is about 7.9 seconds.
constexpr float kCruise = 4.5f;  // A 16:9 screen in about eight seconds.
constexpr int kLives = 5;
constexpr float kShotSpeed = 16;
constexpr float kShotForce = 100;
// ShotTemplate works out the shot's mass from this, so it has to match the step that the physics
// runs at for kShotSpeed to hold.
constexpr float kPhysicsStep = 0.02f;
// Wrapping helicopters leave and come back just beyond the screen's edges.
constexpr float kWrapOffset = -1.8f;

// The left seats fly right and the right ones left, so that they meet in the middle at different heights. Each
// has time to climb, or to sink, before it reaches the spikes or the storm.
constexpr PerSeat<Vec2> kSpawns{{{-7, -2.5f}, {7, -1.5f}, {7, 3}, {-7, 2}}};
constexpr PerSeat<const char*> kNames{"Red", "Blue", "Green", "Yellow"};
constexpr PerSeat<float> kRotorPitch{0.95f, 1.05f, 1.15f, 0.88f};

FlyDirection DirectionOf(int seat) {
    // Seats 0 and 3 start at x = -7 and fly right; seats 1 and 2 start at 7 and fly left.
    // PlayerUpgradeController::Fire tells the same pairs apart by the slots' names, so moving a
    // seat to the other side in kSpawns means changing the names there too.
    return kSpawns[seat].x < 0 ? FlyDirection::Right : FlyDirection::Left;
}

Object& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = {{0, 0, -60}},
                                 .camera = {.orthographic = true,
                                            .orthographicSize = kViewHalfHeight,
                                            .nearPlane = 5,
                                            .farPlane = 200,
                                            .skyTop = Hex(0x4C5C9E),
                                            .skyBottom = Hex(0xA8D8F5)},
                                 .daylight = {.sky = {0.46f, 0.52f, 0.82f}, .shadowRadius = 30}});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    // Each value of Clips has its entry here, and a new one needs its own.
    common::AddSoundController<Game>(scene, {.effects = {{Clips::shoot, "laser"},
                                                         {Clips::explosion, "explosion"},
                                                         {Clips::hit, "bonk"},
                                                         {Clips::pat, "rotor"},
                                                         {Clips::getUpgrade, "power-up"},
                                                         {Clips::pop, "pop"},
                                                         {Clips::over, "round-over"},
                                                         {Clips::victory, "victory"},
                                                         {Clips::start, "pause"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::button_click, "click"},
                                                         {Clips::falling, "fall"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::fireworks1, "firework-1"},
                                                         {Clips::fireworks2, "firework-2"}},
                                             .music = {"star-run", "toy-box", "harbour"},
                                             .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

// Adds one solid box around `centre`. Shots are triggers, so they touch it without bouncing off.
void AddLimit(Object& parent, std::string name, Vec3 centre, Vec3 size) {
    Object& limit = parent.AddChild(std::move(name), {centre});
    limit.tag = "Limit";
    limit.Add<BoxCollider>({.size = size});
}

// The sea's spikes, the storm and, beyond the wrap lines, two walls for stray shots.
void AddLimits(Scene& scene) {
    Object& limits = scene.Add("Limits");
    // 2 * 36 + 4 is 76, so the sea and the storm reach 38 to either side, as far as the outer
    // faces of the walls, and leave no gap at the corners.
    const float across = 2 * kSideLimit + 4;
    // The centre lies half the box's height below kSeaTop, which puts the top face right on it:
    // the box spans y from -13 to -7. The storm's box likewise rises from 7.5 to 13.5.
    AddLimit(limits, "Sea", {0, kSeaTop - 3, 0}, {across, 6, 6});
    AddLimit(limits, "Storm", {0, kCloudBottom + 3, 0}, {across, 6, 6});
    for (const float side : art::kSides) {
        // Two units wide and centred one unit further out, each wall has its inner face exactly at
        // kSideLimit.
        AddLimit(limits, side < 0 ? "FarLeft" : "FarRight", {side * (kSideLimit + 1), 0, 0}, {2, 40, 6});
    }
}

Template ShotTemplate() {
    return {"Shot", [](Object& shot) {
                // A force that acts for one physics step adds force * step / mass of speed, so a
                // mass of 100 * 0.02 / 16 = 0.125 makes a push of kShotForce launch the shot at 16
                // units a second.
                shot.Add<RigidBody>({.mass = kShotForce * kPhysicsStep / kShotSpeed,
                                     .useGravity = false,
                                     .frozenPosition = {.z = true},
                                     .frozenRotation = kAllAxes,
                                     .continuous = true});
                shot.Add<SphereCollider>({.radius = kShotRadius}).AsTrigger();
                const ShotParts parts = AddShotModel(shot);
                Bullet& bullet = shot.Add<Bullet>();
                bullet.Obje = parts.body;
                bullet.Efekti = parts.trail;
                bullet.parlamaEfekt = parts.spark;
            }};
}

template <class Marker>
Template ItemTemplate(std::string name, void (*model)(Object&)) {
    return {std::move(name), [model](Object& item) {
                item.Add<BoxCollider>({.size = Vec3(1.3f)}).AsTrigger();
                // The marker's type is what PlayerUpgradeController::OnTriggerEnter looks for, so
                // it decides what the item gives.
                item.Add<Marker>();
                model(item);
            }};
}

void AddUpgrades(Scene& scene) {
    UpgradeManager& upgrades = scene.Add("UpgradeManager").Add<UpgradeManager>();
    upgrades.BrickSO.brickPref = ItemTemplate<WeaponUpgradeBrick>("WeaponBrick", AddWeaponBrickModel);
    upgrades.OctoBrickSO.brickPref = ItemTemplate<OctoFireUpgrade1>("OctoItem", AddOctoItemModel);
    // The whole sky that every screen shows, clear of the storm and the spikes.
    upgrades.xMinDistance = -11;
    upgrades.xMaxDistance = 11;
    // The manager's defaults have 5 at both ends of each range, which would put its items all on
    // one spot. These limits give y from -4.5 to 5, and x from -11 to 11.
    upgrades.yMinDistance = kSeaTop + 2.5f;
    upgrades.yMaxDistance = kCloudBottom - 2.5f;
}

buttons::Seats<Game> AddHelicopters(Scene& scene, Object& canvas, InputController& input,
                                    const std::array<Ref<Object>, 2>& wrap) {
    // Position stays free in x and y, and rotation about z, so a helicopter can tumble on screen
    // but not leave the plane in which the others fly.
    buttons::SeatSettings seats{
        .body = {.useGravity = false, .frozenPosition = {.z = true}, .frozenRotation = {.x = true, .y = true}},
        .lives = kLives};
    for (int seat = 0; seat < kSeatCount; ++seat) seats.poses[seat] = {{kSpawns[seat].x, kSpawns[seat].y, 0}};
    const buttons::Seats<Game> helicopters = buttons::AddSeats<Game>(scene, canvas, seats);
    buttons::AddHoldButtons<Game, GameCanvasButtonOpen>(helicopters, input);

    Object& spawns = scene.Add("SpawnPoints");
    // One pool serves all the seats and both weapons, so a shot can change hands between flights;
    // TakeShot sets its owner each time for that reason.
    ObjectPool& shots = scene.AddPool("Shots", ShotTemplate());
    for (const Ref<PlayerController>& player : helicopters) {
        const int seat = player->index;
        Object& slot = player->object();
        slot.name = fmt::format("Player{}Parent", seat + 1);
        slot.tag = "Player";
        player->name = kNames[seat];
        player->die = art::kSeats[seat].shade;
        // This game has no "out" marker.
        player->buttonsDead->Destroy();
        player->buttonsDead = {};

        const HeliParts parts = AddHeliModel(slot, seat);
        // Helicopters that touch do not bounce: the lower one falls, and the upper one flies on.
        slot.Add<BoxCollider>({.size = kHeliSize}).WithSurface(0, 0);
        player->HeliAnim = parts.win;

        PlayerMovementController& flight = *player->pMovement;
        flight.flyDirection = DirectionOf(seat);
        flight.MaxVelocity = kClimbSpeed;
        flight.MinVelocity = kSinkSpeed;
        flight.UpForceFactor = kLift;
        flight.DownForceFactor = kSink;
        flight.ForwardForceFactor = kCruise;
        // Each edge's point is the threshold on the way out there, and the way back in on the way out at the other.
        flight.ClonePoints = {wrap[1], wrap[0]};
        // wrap[0] is the left point and wrap[1] the right one, so a helicopter that flies right
        // gets the left point, on the side it comes from.
        flight.PlayerClone = flight.flyDirection == FlyDirection::Right ? wrap[0] : wrap[1];
        flight.flyFXPicth = kRotorPitch[seat];

        PlayerPhysicsController& physics = *player->pPhysics;
        physics.meshBody = parts.meshBody;
        // A separate object outside the slot, so that it keeps the starting position while the
        // helicopter flies away from it.
        physics.SpawnPos = spawns.AddChild(fmt::format("Spawn{}", seat + 1), {slot.Position()});
        physics.ExplosionGo = parts.explosion;
        physics.ExplosionGoSmall = parts.smallExplosion;
        physics.FallSmokePref = parts.fallSmoke;
        physics.partical = parts.halo;
        physics.TailSmoke = parts.tailSmoke;

        PlayerUpgradeController& weapons = slot.Add<PlayerUpgradeController>();
        weapons.BullPool = shots;
        weapons.BullPool1 = shots;
        weapons.spawnPoint = parts.muzzle;
        weapons.fireForce = kShotForce;
        // Lower than the default of 400, because the shot's mass was worked out for kShotForce:
        // 400 would give 400 * 0.02 / 0.125 = 64 units a second instead of 16.
        weapons.fireForceOcto = kShotForce;
        weapons.bSpawnPositionObjOcto = parts.octoPoints;
    }
    return helicopters;
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddSky(scene);
    AddLimits(scene);
    Object& wrapPoints = scene.Add("WrapPoints");
    // Left first, right second: AddHelicopters picks from the pair by index. They get no position
    // here; the manager receives them together with kWrapOffset.
    const std::array<Ref<Object>, 2> wrap{wrapPoints.AddChild("WrapLeft"), wrapPoints.AddChild("WrapRight")};

    AddSounds(scene);
    InputController& input = common::AddInputController<Game>(scene, controls::InputControlsHeli);
    const buttons::Seats<Game> helicopters = AddHelicopters(scene, canvas, input, wrap);
    AddUpgrades(scene);

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = helicopters;
    manager.endScore = kLives;
    manager.teleportPoints = wrap;
    manager.teleportPointOffset = kWrapOffset;
    scene.Add("FireworksSound").Add<FireworksSound>();

    GUIController& gui = common::AddGUIController<Game>(scene, canvas, "1_HeliScene");
    // The indices follow kNames, where 0 is red, 1 blue, 2 green and 3 yellow.
    gui.fireworksRed = AddFireworksModel(scene, "FireworksRed", art::kSeats[0].color);
    gui.fireworksBlue = AddFireworksModel(scene, "FireworksBlue", art::kSeats[1].color);
    gui.fireworksGreen = AddFireworksModel(scene, "FireworksGreen", art::kSeats[2].color);
    gui.fireworksYellow = AddFireworksModel(scene, "FireworksYellow", art::kSeats[3].color);
}

}  // namespace kb::Rerazadir
