/*
 * Assembles the whole scene in code: camera and canvas, border walls, level generator, sounds,
 * input, tanks, manager and GUI. BuildScene is the entry point, and the helpers each add one part
 * and fill in the public fields that its components work from. Obstacles, crates, shells and
 * blasts are passed on as templates, whose functions run when something is instantiated. Positions
 * are worked out around kCentre, with kHalfWidth and kHalfDepth as the inner edges of the yard.
 */
#include <fmt/core.h>

#include "art/Palette.h"
#include "core/GameCanvasButton.h"
#include "core/Wall.h"
#include "engine/physics/Collider.h"
#include "games/buttons/TankPixel/Bullet.h"
#include "games/buttons/TankPixel/GUIController.h"
#include "games/buttons/TankPixel/GameManager.h"
#include "games/buttons/TankPixel/LevelGenerator.h"
#include "games/buttons/TankPixel/Models.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/PlayerMovementController.h"
#include "games/buttons/TankPixel/PlayerPhysicsController.h"
#include "games/buttons/TankPixel/SoundController.h"
#include "games/buttons/TankPixel/Yard.h"
#include "games/buttons/family/Seats.h"
#include "games/common/Stage.h"

namespace kb::TankPixel {
namespace {

// About one turn in two seconds, so that a player can time a press to the facing they want.
constexpr float kTurnSpeed = 3.1f;
// Replaces the component's default of 10. A shell at speed 10 draws away from the tank that fired
// it, which drives at 5.5.
constexpr float kDriveSpeed = 5.5f;
constexpr float kShellSpeed = 10;
constexpr float kColliderHeight = 3;

// The corner where each seat's tank first appears, and the place by the near or far wall where it comes back.
constexpr Vec2 kCorner{11, 5.5f};
constexpr Vec2 kReturn{4.3f, 5.9f};

Vec3 AtYard(Vec2 offset) {
    return kCentre + Vec3{offset.x, 0, offset.y};
}

// Mirrors a point into the seat's quarter of the yard. With side -1 and end 1, kReturn becomes
// (-4.3, 5.9), which AtYard then sets off from kCentre along x and z.
Vec2 OfSeat(int seat, Vec2 point) {
    return {art::kSeats[seat].side * point.x, art::kSeats[seat].end * point.y};
}

Object& AddStage(Scene& scene) {
    const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt(kCentre, 62, 70),
                                                         .camera = {.fieldOfView = 30},
                                                         .daylight = {.shadowRadius = 22}});
    // The rectangle reaches to the outer faces of the walls, so the border is fitted into view as
    // well as the floor.
    common::ZoomToFit(stage.camera,
                      common::GroundRectangle(kHalfWidth + kWallThickness, kHalfDepth + kWallThickness, kCentre),
                      {.edge = 24, .controls = 125});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    // GameManager plays Clips::over both when the scene starts and when a winner is decided;
    // Clips::timer ticks for each charge light, and Clips::point sounds just before a health icon
    // is marked.
    common::AddSoundController<Game>(scene, {.effects = {{Clips::shoot, "shoot"},
                                                         {Clips::explosion, "explosion"},
                                                         {Clips::hit, "punch"},
                                                         {Clips::timer, "blip"},
                                                         {Clips::getUpgrade, "power-up"},
                                                         {Clips::pop, "pop"},
                                                         {Clips::over, "round-over"},
                                                         {Clips::bell, "ricochet"},
                                                         {Clips::victory, "victory"},
                                                         {Clips::point, "score"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::button_click, "click"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::tank_scored, "knocked-out"},
                                                         {Clips::own_bullet_hit, "poof"},
                                                         {Clips::createExplosion, "crate-break"}},
                                             .music = {"star-run", "rush-hour", "barn-dance"},
                                             .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

// A wall of the yard, or of an obstacle piece, that shells glance off.
void AddWallBox(Object& parent, std::string name, Vec3 centre, Vec3 size) {
    Object& wall = parent.AddChild(std::move(name), {centre});
    // Centred at half its height of 3, the box reaches from 0 to 3 above the parent's floor level.
    wall.Add<BoxCollider>({.size = size, .centre = {0, kColliderHeight / 2, 0}});
    wall.Add<Wall>();
}

void AddBorder(Scene& scene) {
    Object& border = scene.Add("Border", {kCentre});
    // Counts a wall on both sides, so that the side and end boxes overlap at the corners and leave
    // no gap.
    const float across = 2 * (kHalfWidth + kWallThickness);
    const float deep = 2 * (kHalfDepth + kWallThickness);
    for (const float side : art::kSides) {
        AddWallBox(border, "Side", {side * (kHalfWidth + kWallThickness / 2), 0, 0},
                   {kWallThickness, kColliderHeight, deep});
        AddWallBox(border, "End", {0, 0, side * (kHalfDepth + kWallThickness / 2)},
                   {across, kColliderHeight, kWallThickness});
    }
}

struct Piece {
    const char* name;
    WallDirection direction;
    std::vector<Segment> walls;  // Level or upright in the piece's frame, within 4.5 along x and 2 along z.
};

Template ObstacleTemplate(Piece piece) {
    // The piece is captured by value, because the template can run after the list in
    // ObstacleTemplates is gone.
    return {piece.name, [piece](Object& root) {
                // LevelGenerator::Place reads the direction from the root, and CreateLevel looks
                // for these components to see whether a piece still stands.
                root.Add<WallParent>().direction = piece.direction;
                for (const Segment& wall : piece.walls) {
                    const Vec2 middle = (wall.from + wall.to) / 2.0f;
                    // Adding kBlock stretches the wall by half a block past each end, so walls
                    // that meet cover their corner. From (-3.6, -1.4) to (3.6, -1.4) gives middle
                    // (0, -1.4) and span (8.4, 1.2). A slanting segment would get a box round its
                    // whole rectangle, which is why walls run level or upright.
                    const Vec2 span = glm::abs(wall.to - wall.from) + Vec2{kBlock, kBlock};
                    AddWallBox(root, "Wall", {middle.x, 0, middle.y}, {span.x, kColliderHeight, span.y});
                }
                AddObstacleModel(root, piece.walls);
            }};
}

std::vector<Template> ObstacleTemplates() {
    const std::vector<Piece> pieces = {
        {"Ell", WallDirection::Right, {{{-3.6f, -1.4f}, {3.6f, -1.4f}}, {{3.6f, -1.4f}, {3.6f, 1.6f}}}},
        {"Tee", WallDirection::Left, {{{-3.8f, 0}, {3.8f, 0}}, {{0, 0}, {0, 1.9f}}}},
        {"Gate", WallDirection::Right, {{{-4, 0}, {-1.4f, 0}}, {{1.4f, 0}, {4, 0}}}},
        {"Cup", WallDirection::Left, {{{-3, -1.5f}, {3, -1.5f}}, {{-3, -1.5f}, {-3, 1.2f}}, {{3, -1.5f}, {3, 1.2f}}}},
        {"Step",
         WallDirection::Right,
         {{{-3.8f, 1.4f}, {0, 1.4f}}, {{0, 1.4f}, {0, -1.4f}}, {{0, -1.4f}, {3.8f, -1.4f}}}},
    };
    std::vector<Template> templates;
    for (const Piece& piece : pieces) templates.push_back(ObstacleTemplate(piece));
    return templates;
}

Template BlastTemplate(float scale) {
    return {"Explosion", [scale](Object& blast) { AddBlastModel(blast, scale); }};
}

Template CrateTemplate() {
    return {"Crate", [](Object& crate) {
                crate.SetLocalScale(1.5f);
                // At scale 1.5 the box is 1.8 across, and with its centre at the height of 0.9
                // that SpawnCrates sets, it just rests on the floor.
                crate.Add<BoxCollider>({.size = Vec3(1.2f)});
                crate.Add<Crate>();
                AddCrateModel(crate);
            }};
}

Template BulletTemplate() {
    return {"Bullet", [](Object& shell) {
                // Height and rotation are frozen, so the shell stays level with the muzzle.
                // Continuous collision keeps a small, fast body from passing through a wall
                // between two physics steps.
                shell.Add<RigidBody>({.mass = 0.05f,
                                      .useGravity = false,
                                      .frozenPosition = {.y = true},
                                      .frozenRotation = kAllAxes,
                                      .continuous = true});
                shell.Add<SphereCollider>({.radius = kBulletRadius}).WithSurface(0, 0);
                Bullet& bullet = shell.Add<Bullet>();
                bullet.BounceForce = kShellSpeed;
                bullet.ExplosionPref = BlastTemplate(0.4f);
                bullet.ownBullet = {"OwnBullet", [](Object& fizzle) {
                                        fizzle.Add<BulletPoofSound>();
                                        AddFizzleModel(fizzle);
                                        fizzle.Destroy(1.5f);
                                    }};
                AddBulletModel(shell);
            }};
}

void AddLevel(Scene& scene) {
    Object& generator = scene.Add("LevelGenerator");
    LevelGenerator& level = generator.Add<LevelGenerator>();
    level.Obstacles = ObstacleTemplates();
    // LevelGenerator turns a Right piece by 90 at index 0 and by -90 at index 1, so the order of
    // these points matters.
    for (const float side : art::kSides) {
        level.ObstacleSpawnPositions.push_back(scene.Add(side < 0 ? "ObstacleSpawnLeft" : "ObstacleSpawnRight",
                                                         {kCentre + kRight * (side * kObstacleOffset)}));
    }
    // The ground, like the other fields, must be set before LevelGenerator::OnStart, which lays
    // out the level right away.
    level.ground = AddYard(scene);
    level.GroundMats = GroundMaterials();
    level.CratePref = CrateTemplate();
}

buttons::Seats<Game> AddTanks(Scene& scene, Object& canvas, InputController& input) {
    buttons::SeatSettings seats{
        .body = {.useGravity = false, .frozenPosition = {.y = true}, .frozenRotation = {.x = true, .z = true}},
        .lives = 3};
    // Every tank spins the same way, so neighbours face opposite ways: each then comes round to the other as soon.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        seats.poses[seat] = {AtYard(OfSeat(seat, kCorner)), {0, seat % 2 == 0 ? 45.0f : 225.0f, 0}};
    }
    // Has to come first, as it makes the movement and physics components whose fields are filled
    // below.
    const buttons::Seats<Game> tanks = buttons::AddSeats<Game>(scene, canvas, seats);
    buttons::AddHoldButtons<Game, GameCanvasButtonOpen>(tanks, input);

    Object& spawns = scene.Add("SpawnPoints");
    const Template bullet = BulletTemplate();
    for (const Ref<PlayerController>& player : tanks) {
        const int seat = player->index;
        Object& slot = player->object();
        slot.tag = "Tank";
        const TankParts parts = AddTankModel(slot, seat);
        // The box sits on the slot, not on the blinking tank, so switching the visible tank off
        // leaves it in place. Raised by half its height, it stands on the slot's origin.
        slot.Add<BoxCollider>({.size = kTankSize, .centre = {0, kTankSize.y / 2, 0}}).WithSurface(0.2f, 0);

        PlayerMovementController& drive = *player->pMovement;
        drive.RotationSpeed = kTurnSpeed;
        drive.ForwardForce = kDriveSpeed;
        drive.ShootTimeIndicatorParent = parts.lights;
        drive.bulletPref = bullet;
        drive.bulletSpawnPos = parts.muzzle;
        drive.namluShot = parts.recoil;

        PlayerPhysicsController& physics = *player->pPhysics;
        physics.SpawnPosition = spawns.AddChild(fmt::format("Spawn{}", seat + 1), {AtYard(OfSeat(seat, kCorner))});
        physics.SpawnPosition2 = spawns.AddChild(fmt::format("Return{}", seat + 1), {AtYard(OfSeat(seat, kReturn))});
        physics.ExplosionPref = BlastTemplate(0.6f);
        physics.MetalPoof = parts.bump;

        player->trailsParent = parts.trails;
        player->LightEfetk = parts.winnerGlow;
        const art::TapHint hint = art::AddTapHint(*player->buttonParent, seat);
        // Hidden until GameManager::ActivatePlayers starts FingerRoutine for the tanks in play.
        hint.hand->SetActive(false);
        hint.touchArea->object().SetActive(false);
        player->fingerTapParent = hint.hand;
    }
    return tanks;
}

}  // namespace

// The canvas and input come before the tanks, which take both; the manager and the GUI come after,
// since they are given the tanks.
void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddBorder(scene);
    AddLevel(scene);

    AddSounds(scene);
    InputController& input = common::AddInputController<Game>(scene, controls::InputControlsTank);
    const buttons::Seats<Game> tanks = AddTanks(scene, canvas, input);

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    // The list must be in seat order: ActivatePlayerByNr looks up Players[playerNr - 1], and the
    // explosion routine passes index + 1.
    manager.Players = tanks;
    manager.healthGosP1 = tanks[0]->healthGos;
    manager.healthGosP2 = tanks[1]->healthGos;
    manager.healthGosP3 = tanks[2]->healthGos;
    manager.healthGosP4 = tanks[3]->healthGos;

    Object& confetti = scene.Add("Confetti", {kCentre});
    AddYardConfetti(confetti);

    GUIController& gui = common::AddGUIController<Game>(scene, canvas, "3_TankPixelScene");
    gui.confettiParent = confetti;
    // These are the same objects as each player's own LightEfetk, so switching one here also
    // switches it there.
    for (const Ref<PlayerController>& tank : tanks) gui.LightEfekt[tank->index] = tank->LightEfetk;
}

}  // namespace kb::TankPixel
