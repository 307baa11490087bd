/*
 * Builds the whole game scene in code: camera and light, sounds, input, one puck per seat, the
 * course of levels, the manager and the interface. BuildScene is the only entry, and its order
 * matters because later steps use what earlier ones return: the canvas goes to the seats and the
 * interface, the players and levels go to the manager, and the manager goes to the interface.
 * Levels are laid out from kCourse, each one under its own root object at LevelOrigin, so the
 * positions inside a level are local to it. Pucks start beside the first level's tee and are not
 * children of a level.
 */
#include <fmt/core.h>

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/scenery/Layout.h"
#include "engine/physics/Collider.h"
#include "games/common/Stage.h"
#include "games/table/Buca/GUIController.h"
#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/Hole.h"
#include "games/table/Buca/HoleRing.h"
#include "games/table/Buca/Level.h"
#include "games/table/Buca/Models.h"
#include "games/table/Buca/MovementController.h"
#include "games/table/Buca/Obstacles.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/PlayerPhysicsController.h"
#include "games/table/Buca/SoundController.h"
#include "games/table/family/Seats.h"

namespace kb::Buca {
namespace {

// Every level's camera stands the same way from its level, so one field of view suits them all.
constexpr float kCameraPitch = 64;
// Also used to place the light, so the shadows stay centred on the level if this changes.
constexpr float kCameraDistance = 46;

// A middling pull rolls a puck half a lawn; a full one runs it into the far wall.
constexpr BodySettings kPuckBody{
    .mass = 1, .drag = 0.5f, .angularDrag = 2, .frozenRotation = {.x = true, .z = true}, .continuous = true};
// Shared by the pucks and the ground under the course.
constexpr float kLawnFriction = 0.15f;
constexpr float kPuckBounce = 0.4f;
constexpr float kRailBounce = 0.6f;
constexpr float kBumperBounce = 1;

// Radius of the extra trigger around each puck, which starts switched off.
constexpr float kBigColliderRadius = 2.4f;

const Color kKillerColor = Hex(0xFF4F64);
const Color kBumperColor = Hex(0xFF9BD0);

Pose CameraPoseFor(int level) {
    return common::LookingDownAt(LevelOrigin(level), kCameraPitch, kCameraDistance);
}

// Plans are drawn in two dimensions, and their y becomes the scene's z: the point {3, -2} at
// height 0.5 becomes {3, 0.5, -2}.
Vec3 OnLawn(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

// Returns the canvas, which the seats and the interface are later built on.
Object& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = CameraPoseFor(0),
                                 .camera = {.nearPlane = 5, .farPlane = 200},
                                 .daylight = {.towardSun = {-0.5f, 0.8f, -0.35f}, .shadowRadius = 32}});
    // The shadows fall around whichever level the camera looks at.
    stage.daylight.object().SetParent(stage.camera.object(), false);
    // In the camera's own space, the point it looks down at lies kCameraDistance along z. The
    // light is put there, so its shadow radius of 32 is measured from the middle of the level and
    // not from the camera.
    stage.daylight.object().SetLocalPosition({0, 0, kCameraDistance});

    // The outer corners of the walls, taken at the top of the wall, because the tops are nearer to
    // the camera and spread wider on screen than the feet.
    const float x = kHalfLength + kWallThickness, z = kHalfWidth + kWallThickness;
    common::ZoomToFit(stage.camera,
                      {{-x, kWallHeight, -z}, {x, kWallHeight, -z}, {x, kWallHeight, z}, {-x, kWallHeight, z}},
                      {.edge = 40, .controls = 150});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::throw_fx, "whoosh"},
                                                         {Clips::bump, "bump"},
                                                         {Clips::picker_tick, "tick"},
                                                         {Clips::picker_selected, "chosen"},
                                                         {Clips::pull, "stretch"},
                                                         {Clips::score_cheer, "score"},
                                                         {Clips::nextTurn, "your-turn"},
                                                         {Clips::hitKillerObstacle, "wall-slam"},
                                                         {Clips::collide_pucks, "clack"},
                                                         {Clips::stopFlashSound, "blip"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::hole_end_sfx, "hole"},
                                                         {Clips::electric, "zap"},
                                                         {Clips::selectPlayers, "confirm"}},
                                             .music = {"picnic", "barn-dance", "toy-box"}});
}

// Gives the puck its three helpers: the halo, the turn marker and the large trigger. None shows or
// acts at first: the halo has zero scale, the marker has zero scale and is inactive, and the
// trigger is inactive.
void AddTurnMarkers(PlayerController& player) {
    Object& puck = player.object();
    const int seat = player.index;

    // The puck's origin is at its centre, so half its height down is the lawn; the extra 0.03
    // keeps the halo from flickering against the grass.
    Object& halo = puck.AddChild("ShootIndicator", {.position = {0, -kPuckHeight / 2 + 0.03f, 0}, .scale = kZero});
    art::AddModel(halo, "Halo", ShootHaloMesh(seat)).Get<MeshRenderer>()->castsShadow = false;
    player.shootIndicator = halo;

    // The marker is turned as the puck's turn indicator always is; its model is turned back to stand upright.
    Object& marker = puck.AddChild("TurnIndicator", {.scale = kZero});
    Object& upright = marker.AddChild("Upright");
    // Undoes the marker's turn, so that the children below it have the puck's axes again.
    upright.SetLocalRotation(glm::inverse(FromEuler(PlayerController::kTurnIndicatorEuler)));
    // Moves the model back by the marker's own offset. At full scale the two cancel, and the ring
    // sits around the puck's origin. If kTurnIndicatorPosition changes, this follows by itself.
    Object& beat = upright.AddChild("Beat", {-PlayerController::kTurnIndicatorPosition});
    art::AddModel(beat, "Ring", TurnMarkerMesh(seat)).Get<MeshRenderer>()->castsShadow = false;
    // The pulse runs on a child of its own, so it does not fight over scale with the marker above
    // it. It swings between 1 and 1.15 across the lawn and leaves the height alone.
    beat.Add<HoleRing>({.endValue = {1.15f, 1, 1.15f}, .duration = 0.4f, .interval = 0, .loop = LoopType::Yoyo});
    marker.SetActive(false);
    player.turnIndicator = marker;

    Object& big = puck.AddChild("BigCollider");
    // A trigger reports overlaps without pushing anything, so this wider cylinder does not change
    // how the puck rolls or bounces.
    big.Add<CylinderCollider>({.radius = kBigColliderRadius, .height = 2 * kPuckHeight}).AsTrigger();
    big.SetActive(false);
    player.bigCollider = big;
}

// Turns a bare seat into a playable puck: body, collider, shot handling, looks, markers and
// effects. The PlayerController must already be on the object, as AddSeats leaves it.
void AddPuck(Scene& scene, PlayerController& player) {
    const int seat = player.index;
    const art::SeatStyle& style = art::kSeats.at(seat);
    // The celebration tells the winner by these names.
    player.name = seat == 0 ? "REd" : style.colorName;

    Object& puck = player.object();
    // The body goes on before PlayerPhysicsController, which looks it up in OnWake together with
    // the PlayerController.
    puck.Add<RigidBody>(kPuckBody);
    puck.Add<CylinderCollider>({.radius = kPuckRadius, .height = kPuckHeight}).WithSurface(kLawnFriction, kPuckBounce);
    puck.Add<PlayerPhysicsController>();
    // A material of its own for each puck, kept on the player and handed to the looks as well, so
    // that a flash colours this puck and no other.
    player.flashMaterial = MakeMaterial({.name = "stone", .color = style.color});
    AddPuckLooks(puck, seat, player.flashMaterial);
    AddTurnMarkers(player);

    // The effects hang from the scene and not from the puck, so they neither roll nor turn with
    // it. Seat 0 gets "Effects1".
    Object& effects = scene.Add(fmt::format("Effects{}", seat + 1));
    Object& confetti = effects.AddChild("HoleConfetti");
    art::AddConfetti(confetti, {.scale = 0.5f, .color = style.color});
    art::AddSparkle(confetti, {.scale = 0.8f});
    player.confettParent = confetti;
    Object& bump = effects.AddChild("Bump");
    art::AddDust(bump, {.scale = 0.3f});
    player.collisionParticle = bump;
}

// Works out all the starting poses first, since AddSeats takes them together, and then dresses
// each seat it returns as a puck.
table::Seats<Game> AddPlayers(Scene& scene, Object& canvas) {
    PerSeat<Pose> spawns;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Half the puck's height puts its underside exactly on the lawn.
        spawns[seat] = {SpawnBeside(LevelOrigin(0) + OnLawn(kSpawnRed, kPuckHeight / 2), seat)};
    }
    const table::Seats<Game> players = table::AddSeats<Game>(scene, canvas, spawns, table::CornerStyle::WithScore);
    for (const Ref<PlayerController>& player : players) AddPuck(scene, *player);
    return players;
}

void AddMover(Scene& scene) {
    MovementController& mover = scene.Add("MovementController").Add<MovementController>();
    mover.indicator = table::AddAimIndicator(scene, 0.55f, {.turnRate = 100});
}

// The finger's ray passes over everything that stands on a lawn, so that a pull ends where the finger is on the grass.
Object& AddBox(Object& level, std::string name, Vec2 centre, Vec3 size, float bounciness) {
    // The box's origin is its centre, so it is raised by half its height to stand on the lawn: a
    // box 0.9 high is centred at 0.45.
    Object& box = level.AddChild(std::move(name), {OnLawn(centre, size.y / 2)});
    box.layer = kIgnoreCastsLayer;
    box.Add<BoxCollider>({.size = size}).WithSurface(0.1f, bounciness);
    return box;
}

// Encloses the lawn with four rails and then adds the plan's hedges. All of them carry Wall, which
// is what makes a puck's collision play the bump sound.
void AddWalls(Object& level, const LevelPlan& plan) {
    // The side walls run the full length, corners included, and the end walls fit between them, so
    // the boxes meet without overlapping.
    const float alongX = 2 * (kHalfLength + kWallThickness);
    // Centre lines lie half a thickness outside the lawn, which puts the inner faces exactly on
    // its edge.
    const float sideZ = kHalfWidth + kWallThickness / 2, endX = kHalfLength + kWallThickness / 2;
    for (const float side : art::kSides) {
        AddBox(level, "SideWall", {0, side * sideZ}, {alongX, kWallHeight, kWallThickness}, kRailBounce).Add<Wall>();
        AddBox(level, "EndWall", {side * endX, 0}, {kWallThickness, kWallHeight, 2 * kHalfWidth}, kRailBounce)
            .Add<Wall>();
    }
    for (const Block& block : plan.walls) {
        // A block's size is also two-dimensional: its y is the extent along z.
        AddBox(level, "Hedge", block.centre, {block.size.x, kWallHeight, block.size.y}, kRailBounce).Add<Wall>();
    }
}

// Adds two kinds of deadly obstacle. Both carry KillerObstacle, but only the rails carry Wall with
// isKiller, so the wall-slam sound that PlayerPhysicsController plays belongs to the rails and not
// to the zappers.
void AddKillers(Object& level, const LevelPlan& plan) {
    const auto dress = [](Object& killer, MeshPtr mesh) {
        // One material for each obstacle, shared between its model and its KillerObstacle, so that
        // a flash lights up only the one that was hit.
        const MaterialPtr material = MakeMaterial({.name = "killer", .color = kKillerColor});
        // The box is centred above the lawn while the mesh starts at it, so the model is lowered
        // by the same amount: for a rail centred at 0.45 it sits at -0.45.
        art::AddModel(killer, "Model", std::move(mesh), {{0, -killer.LocalPosition().y, 0}})
            .Get<MeshRenderer>()
            ->material = material;
        killer.Add<KillerObstacle>({.material = material, .flashColor = KillerObstacle::kFlash});
    };
    for (const Block& block : plan.killerWalls) {
        Object& rail = AddBox(level, "KillerWall", block.centre, {block.size.x, 0.9f, block.size.y}, kRailBounce);
        rail.Add<Wall>({.isKiller = true});
        dress(rail, KillerRailMesh(block.size));
    }
    for (const Block& block : plan.zappers) {
        dress(AddBox(level, "Zapper", block.centre, {block.size.x, 1.2f, block.size.y}, kRailBounce),
              ZapperMesh(block.size));
    }
}

// Bumpers stand with their origin on the lawn, unlike the boxes, so the collider is raised by
// 0.55, half its height of 1.1, and the model needs no shift. Full bounciness without friction
// sends a puck off with little loss.
void AddBumpers(Object& level, const LevelPlan& plan) {
    for (const Bumper& bumper : plan.bumpers) {
        Object& object = level.AddChild("Bumper", {OnLawn(bumper.centre)});
        object.layer = kIgnoreCastsLayer;
        object.Add<CylinderCollider>({.radius = bumper.radius, .height = 1.1f, .centre = {0, 0.55f, 0}})
            .WithSurface(0, kBumperBounce);
        const MaterialPtr material = MakeMaterial({.name = "bumper", .color = kBumperColor});
        art::AddModel(object, "Model", BumperMesh(bumper.radius)).Get<MeshRenderer>()->material = material;
        object.Add<BouncyObstacle>({.material = material, .flashColor = BouncyObstacle::kFlash});
    }
}

void AddHole(Object& level, Vec2 at) {
    Object& hole = level.AddChild("Hole", {OnLawn(at)});
    hole.layer = kIgnoreCastsLayer;
    // A puck starts to overlap the trigger when the distance between centres is the sum of both
    // radii. Taking the puck's radius off kHoleCatch therefore makes kHoleCatch the distance of
    // the puck's centre from the hole at which it is caught.
    hole.Add<CylinderCollider>({.radius = kHoleCatch - kPuckRadius, .height = 0.8f, .centre = {0, 0.4f, 0}})
        .AsTrigger();
    hole.AddChild("Mask", {{0, kPuckHeight / 2 - 0.1f, 0}});
    // Raised by several layers, so that the ring is not hidden by the lawn or flickers against it.
    Object& ring = hole.AddChild("Ring", {{0, 5 * art::kLayer, 0}});
    art::AddModel(ring, "Model", HoleRingMesh()).Get<MeshRenderer>()->castsShadow = false;
    ring.Add<HoleRing>({.endValue = {1.15f, 1, 1.15f},
                        .duration = 0.7f,
                        .interval = 0.05f,
                        .ease = Ease::InOutSine,
                        .loop = LoopType::Yoyo});
    hole.AddChild("End", {{0, -1.2f, 0}});
    hole.Add<Hole>();
}

// Builds one level under its own root and returns its Level component, filled with references to
// the parts made here. Numbers count from 0 while the object names count from 1, so number 0 makes
// "Level1". A number outside the course throws from at().
Ref<Level> AddLevel(Scene& scene, int number) {
    const LevelPlan& plan = kCourse.at(number);
    // True for the last plan only: in a course of five, for number 4.
    const bool isFinish = number + 1 == std::ssize(kCourse);
    Object& level = scene.Add(fmt::format("Level{}", number + 1), {LevelOrigin(number)});

    Object& floor = level.AddChild("Floor", {{0, 0.002f, 0}});
    // The material is made for this floor alone and without a colour; the plan's colour is handed
    // to Level together with this renderer.
    auto& floorMesh =
        floor.Add<MeshRenderer>({.mesh = LawnMesh(), .material = MakeMaterial({.name = "floor"}), .isStatic = true});
    art::AddModel(level, "Course", LevelMesh(plan, isFinish)).Get<MeshRenderer>()->isStatic = true;
    AddWalls(level, plan);
    AddKillers(level, plan);
    AddBumpers(level, plan);
    AddHole(level, plan.hole);

    // The gate in front of the tee: open on the first level, and on the others once somebody plays there.
    Object& gate = AddBox(level, "FinishWall", {kGateX, 0}, {0.4f, kWallHeight, 2 * kHalfWidth}, kRailBounce);
    // As a trigger the gate lets pucks through; as a solid box it is one more rail.
    gate.Get<BoxCollider>()->isTrigger = number == 0;

    // CamPos is a child of the level, so the level's origin is taken off the camera's position in
    // the scene.
    Object& camPos = level.AddChild("CamPos", {CameraPoseFor(number).position - LevelOrigin(number)});
    Object& spawn = level.AddChild("SpawnPositionRed", {OnLawn(kSpawnRed, kPuckHeight / 2)});
    return level.Add<Level>({.lvlNr = number,
                             .camPos = camPos,
                             .finishWall = gate,
                             .color = plan.floor,
                             .spawnPositionRed = spawn,
                             .floorMesh = floorMesh});
}

// One floor under the whole course. Far larger, and casts would miss it.
void AddGroundCollider(Scene& scene) {
    // Levels run along x from the first one's origin, so half of the last origin is the middle of
    // the course.
    const float middle = LevelOrigin(std::ssize(kCourse) - 1).x / 2;
    scene.Add("Ground", {{middle, -0.5f, 0}})
        .Add<BoxCollider>({.size = {2 * middle + 120, 1, 120}})
        .WithSurface(kLawnFriction, 0);
}

// Sets up one celebration per seat at the last level's hole, in the seat's colour, and hands them
// to the interface.
void AddConfetti(Scene& scene, GUIController& gui) {
    const Vec3 finish = LevelOrigin(std::ssize(kCourse) - 1) + OnLawn(kCourse.back().hole);
    PerSeat<Ref<Object>> confetti;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Color color = art::kSeats.at(seat).color;
        Object& party = scene.Add(fmt::format("Confetti{}", seat + 1), {finish});
        for (const float side : art::kSides) {
            art::AddConfetti(party, {.scale = 1.3f, .color = color, .position = {-4, 0, side * 4}, .playOnWake = true});
        }
        art::AddConfettiRain(party, {.color = color, .position = {-8, 0, 0}, .playOnWake = true});
        // Everything in it plays on waking, so it is kept inactive until the winner's party is
        // switched on.
        party.SetActive(false);
        confetti[seat] = party;
    }
    // The interface has one field per seat, so this needs at least four seats, and the order must
    // follow the seat order.
    gui.ConfetiP1 = confetti[0];
    gui.ConfetiP2 = confetti[1];
    gui.ConfetiP3 = confetti[2];
    gui.ConfetiP4 = confetti[3];
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlBuca);
    const table::Seats<Game> players = AddPlayers(scene, canvas);
    AddMover(scene);

    AddGarden(scene, std::ssize(kCourse));
    AddGroundCollider(scene);
    // Filled in course order, so that a level's place in the list equals its lvlNr.
    std::vector<Ref<Level>> levels;
    for (int number = 0; number < std::ssize(kCourse); ++number) levels.push_back(AddLevel(scene, number));

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    // The manager gets its players and levels before it is passed to the interface below.
    manager.Players = players;
    manager.levels = levels;

    GUIController& gui = table::AddTurnGUIController<Game>(
        scene, canvas, "18_Buca", manager, {.roulette = {.mostTicks = 10}, .chosenClip = Clips::selectPlayers});
    AddConfetti(scene, gui);
}

}  // namespace kb::Buca
