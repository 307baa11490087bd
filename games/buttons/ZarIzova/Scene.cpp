/*
 * Assembles the match: camera and light, tower, roof and catcher, sounds, input, cars, props and
 * interface. BuildScene runs the steps in order, because later ones use what earlier ones return:
 * the cars need the stage's canvas and the input controller, and the manager and the interface
 * need the drivers. The cars are built outright, while the props are handed to the LevelGenerator
 * as templates whose parts start switched off. The roof's measurements come from Roof.h, so
 * colliders, props and camera framing follow when they change.
 */
#include <fmt/core.h>

#include "core/BorderPoints.h"
#include "core/GameCanvasButton.h"
#include "engine/physics/Collider.h"
#include "games/buttons/ZarIzova/GUIController.h"
#include "games/buttons/ZarIzova/GameManager.h"
#include "games/buttons/ZarIzova/LevelGenerator.h"
#include "games/buttons/ZarIzova/Models.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/PlayerMovementController.h"
#include "games/buttons/ZarIzova/PlayerPhysicsController.h"
#include "games/buttons/ZarIzova/Props.h"
#include "games/buttons/ZarIzova/Roof.h"
#include "games/buttons/ZarIzova/SoundController.h"
#include "games/buttons/family/Seats.h"
#include "games/common/Stage.h"

namespace kb::ZarIzova {
namespace {

// This and the next constant replace the movement's defaults of 10 when DressCar runs.
constexpr float kForwardSpeed = 8;
constexpr float kRotationSpeed = 20;  // A turn in about 2 s, which a person can time.
constexpr float kCarDrag = 0.8f;      // So that a push slides the car a few lengths, not off the world.
// Replaces the tyre's default of 100. As an impulse it is a little more than the 10 that a car
// gives at a factor of 0.5.
constexpr float kTireBounce = 12;

// Seen from the -z side, low enough for the city to show beyond the roof. The celebration flies halfway to the
// winner without turning, so the winner stays where it was on the screen.
common::Stage AddStage(Scene& scene) {
    const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, -0.8f}, 56, 70),
                                                         .camera = {.fieldOfView = 30,
                                                                    .nearPlane = 5,
                                                                    .farPlane = 500,
                                                                    .skyTop = Hex(0x5C4FA8),
                                                                    .skyBottom = Hex(0xFFA86B)},
                                                         .daylight = {.towardSun = {-0.62f, 0.5f, 0.6f},
                                                                      .sun = {1.0f, 0.62f, 0.34f},
                                                                      .sky = {0.5f, 0.46f, 0.78f},
                                                                      .ground = {0.55f, 0.38f, 0.4f},
                                                                      .shadowRadius = 18}});
    // Frames the roof with 0.8 to spare on each side: half extents of 12.8 by 8.8.
    common::ZoomToFit(stage.camera, common::GroundRectangle(kRoofHalfWidth + 0.8f, kRoofHalfDepth + 0.8f),
                      {.edge = 40, .controls = 150});
    // BuildScene fetches this component from the camera for the interface, so it has to be added
    // here first.
    stage.camera.object().Add<common::CameraOrbit>();
    return stage;
}

void AddSounds(Scene& scene) {
    // Clips::win and Clips::victory share one recording, so replacing that file changes both.
    common::AddSoundController<Game>(scene, {.effects = {{Clips::hit, "bump"},
                                                         {Clips::start, "pause"},
                                                         {Clips::win, "victory"},
                                                         {Clips::score, "score"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::carhit, "car-crash"},
                                                         {Clips::brick, "bricks"},
                                                         {Clips::depo, "water-tank"},
                                                         {Clips::metalLow, "metal-low"},
                                                         {Clips::metalHigh, "metal-high"},
                                                         {Clips::fall, "fall"},
                                                         {Clips::engine, "engine-loop"},
                                                         {Clips::victory, "victory"},
                                                         {Clips::button_click, "click"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::explosionNuke, "explosion-big"}},
                                             .music = {"rush-hour", "star-run", "midnight"},
                                             .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

// What the rays look for, and a catcher far below for whatever falls.
void AddRoofAndCatcher(Scene& scene) {
    Object& roof = scene.Add("Roof");
    // FindsRoof looks on this layer alone. Without it both rays would miss, and the cars would
    // fall in the first step of play.
    roof.layer = kRoofLayer;
    // The box is 24 x 3 x 16, and its centre at -1.5 puts the top exactly at y = 0. It reaches
    // deeper than kRoofThickness.
    roof.Add<BoxCollider>({.size = {2 * kRoofHalfWidth, 3, 2 * kRoofHalfDepth}, .centre = {0, -1.5f, 0}});

    Object& catcher = scene.Add("Catcher", {{0, -25, 0}});
    // Wide enough for props flung far from the tower. As a trigger it stops nothing, so a falling
    // car passes through, and the checker spares it.
    catcher.Add<BoxCollider>({.size = {400, 4, 400}}).AsTrigger();
    catcher.Add<FallingObjectChecker>();
}

Template ExplosionTemplate() {
    // The function runs for each explosion made from the template, so each fall gets a burst of
    // its own.
    return {"ExplosionBomb", [](Object& bomb) { AddCarExplosion(bomb); }};
}

// Expects a driver that AddSeats has already given its movement and physics, as both are filled in
// here.
void DressCar(Scene& scene, PlayerController& driver) {
    Object& car = driver.object();
    // Has to come before the other children: LookUpParts takes child 0 as the body that blinks and
    // hides in a fall.
    AddCarModel(car, driver.index);  // Child 0: the visible body.
    // Spans y from 0.15 to 1.35, which leaves a gap under the car and ends at the height in
    // kCarSize.
    car.Add<BoxCollider>({.size = {kCarSize.x, 1.2f, kCarSize.z}, .centre = {0, 0.75f, 0}}).WithSurface(0.2f, 0.3f);
    // The loop runs from the start at volume 0; a press in PlayerMove makes it audible, and the
    // step mutes it again outside Play.
    driver.audio =
        car.Add<AudioSource>({.clip = Sound("engine-loop", "engine"), .volume = 0, .loop = true, .playOnWake = true});

    PlayerPhysicsController& physics = *driver.pPhysics;
    // With a length of 2.4 the two points lie at z = 1 and -1, which is 0.2 inside the ends. A car
    // can therefore hang 0.2 over the edge before it counts as falling.
    physics.CarFront = car.AddChild("CarFront", {{0, 0.5f, kCarSize.z / 2 - 0.2f}});
    physics.CarBack = car.AddChild("CarBack", {{0, 0.5f, -kCarSize.z / 2 + 0.2f}});
    physics.Tires = car.AddChild("Tires");
    AddWheelDust(*physics.Tires);
    // A source of its own, because FallDown switches the engine's source off before the blast is
    // played.
    physics.anases = car.AddChild("Boom").Add<AudioSource>();
    physics.patlamasesi = Sound("explosion-big", "explosionNuke");
    physics.ExplosionBomb = ExplosionTemplate();
    // Added to the scene and not to the car, so the sparks stay where the cars met while the car
    // moves on.
    physics.crashFX = AddCrashSparks(scene.Add(fmt::format("CrashFX{}", driver.index + 1)));

    PlayerMovementController& movement = *driver.pMovement;
    movement.ForwardSpeed = kForwardSpeed;
    movement.RotationSpeed = kRotationSpeed;
}

buttons::Seats<Game> AddCars(Scene& scene, Object& canvas, InputController& input) {
    // The frozen axes and the missing gravity match what HoldOnRoof restores after a fall. Change
    // both together, or a car will handle differently once it has respawned.
    const buttons::SeatSettings seats{.poses = common::CornerPoses(kStartX, kStartZ),
                                      .body = {.drag = kCarDrag,
                                               .maxAngularVelocity = 20,
                                               .useGravity = false,
                                               .frozenPosition = {.y = true},
                                               .frozenRotation = {.x = true, .z = true}},
                                      .lives = 3};
    const buttons::Seats<Game> drivers = buttons::AddSeats<Game>(scene, canvas, seats);
    for (const Ref<PlayerController>& driver : drivers) DressCar(scene, *driver);
    // The button type has to be the one that the movement looks for in its OnStart; with another
    // type the ring is not found and its speed is left alone.
    buttons::AddHoldButtons<Game, GameCanvasButtonOpen>(drivers, input);
    return drivers;
}

// A prop that stands still until a car sets it loose.
RigidBody& Fixed(Object& prop, float mass) {
    // Kinematic and without gravity, which are the two settings that SetLoose turns round. The
    // mass then decides how far a blow carries the prop.
    return prop.Add<RigidBody>({.mass = mass, .drag = 0.3f, .useGravity = false, .isKinematic = true});
}

Object& Model(Object& parent, const MeshPtr& mesh, const Pose& pose = {}) {
    // The mesh sits on a child, so a pose moves the picture without moving the collider, as the
    // tyre's -0.7 does.
    return parent.AddChild("Model", pose).Add<MeshRenderer>({.mesh = mesh}).object();
}

Template LevelObjectTemplate(std::string name, SpawnStatus spawn, std::function<void(Object&)> parts) {
    return {std::move(name), [spawn, parts = std::move(parts)](Object& root) {
                root.Add<LevelObject>().spawn = spawn;
                parts(root);
                // Switched off after the parts are built. Each direct child of the root is one
                // place, so a prop of several pieces has to hang under a single child, as a row of
                // bricks does.
                for (const Ref<Object>& part : root.Children()) part->SetActive(false);
            }};
}

void AddSign(Object& root, const PropMeshes& meshes, const Pose& pose) {
    Object& sign = root.AddChild("RoofSign", pose);
    RigidBody& body = Fixed(sign, 4);
    // Raised by half its height of 3.4, so the box stands on the roof.
    sign.Add<BoxCollider>({.size = {4.6f, 3.4f, 0.4f}, .centre = {0, 1.7f, 0}});
    RoofSign& rules = sign.Add<RoofSign>();
    Model(sign, meshes.signFrame);
    for (const float side : art::kSides) {
        // For a side of 1 the board covers x from 0.1 to 2, clear of the middle, and its box hangs
        // from 0.1 to 1.4 below the joint.
        Object& board = sign.AddChild("Hinge", {{side * 1.05f, 3.1f, 0}});
        // Not kinematic, unlike the frame: the board can swing about x on its joint while the
        // frame stands still.
        board.Add<RigidBody>({.mass = 0.5f, .angularDrag = 0.5f});
        board.Add<BoxCollider>({.size = {1.9f, 1.3f, 0.2f}, .centre = {0, -0.75f, 0}});
        board.Add<Hinge>({.connectedBody = body, .axis = kRight});
        board.Add<RoofSignHinge>();
        Model(board, meshes.signBoard);
        // The list holds the boards themselves, so the sign's random pick removes a board together
        // with its joint.
        rules.hinges.push_back(board);
    }
}

void AddWaterTower(Object& root, const PropMeshes& meshes, Vec3 at) {
    Object& tower = root.AddChild("WaterTower", {at});
    Object& stand = tower.AddChild("Stand");
    stand.Add<BoxCollider>({.size = {2, 2.4f, 2}, .centre = {0, 1.2f, 0}});
    // The stand has no body of its own and stays put when the tank flies. The marker keeps its
    // contact with the tank from counting as a hit.
    stand.Add<WaterTowerStand>();
    Model(stand, meshes.stand);
    Object& tank = tower.AddChild("Tank", {{0, 2.4f, 0}});
    Fixed(tank, 3);
    // Down over the stand's legs, so that a car that drives into the tower meets the tank.
    tank.Add<BoxCollider>({.size = {2.2f, 4.7f, 2.2f}, .centre = {0, -0.05f, 0}});
    tank.Add<WaterTower>();
    Model(tank, meshes.tank);
}

void AddSheet(Object& root, const PropMeshes& meshes, const Pose& pose) {
    Object& sheet = root.AddChild("Throwable", pose);
    Fixed(sheet, 1);
    sheet.Add<BoxCollider>({.size = {1.6f, 0.8f, 1.2f}, .centre = {0, 0.4f, 0}});
    // 0.3 wider than the solid box on each side, so a car meets the trigger first and the sheet is
    // already loose when the solid parts touch.
    sheet.Add<BoxCollider>({.size = {2.2f, 1.2f, 1.8f}, .centre = {0, 0.5f, 0}}).AsTrigger();
    sheet.Add<Throwable>();
    Model(sheet, meshes.sheet);
}

void AddVent(Object& root, const PropMeshes& meshes, const Pose& pose) {
    Object& vent = root.AddChild("Vent", pose);
    Fixed(vent, 2);
    vent.Add<BoxCollider>({.size = {1.6f, 1.2f, 1.6f}, .centre = {0, 0.6f, 0}});
    // The same rules as the sheet, but with no trigger: the vent reacts when a car really hits it,
    // and its mass of 2 makes it fly less far.
    vent.Add<Throwable>();
    Model(vent, meshes.vent);
}

void AddCrates(Object& root, const PropMeshes& meshes, Vec3 at) {
    Object& stack = root.AddChild("Crates", {at});
    // One body carries the three crates, which have colliders alone. The stack therefore moves as
    // a whole, and a destroyed crate takes its box with it.
    Fixed(stack, 3);
    MultiPartFall& rules = stack.Add<MultiPartFall>();
    const Vec3 spots[] = {{-0.55f, 0.5f, 0}, {0.55f, 0.5f, 0.1f}, {0, 1.5f, 0.05f}};
    for (const Vec3& spot : spots) {
        // The heading follows from the place: x = -0.55 turns a crate by -11 degrees, 0.55 by 11,
        // and the top one stays straight.
        Object& crate = stack.AddChild("Crate", {spot, {0, spot.x * 20, 0}});
        crate.Add<BoxCollider>({.size = Vec3(1)});
        Model(crate, meshes.crate);
        rules.parts.push_back(crate);
    }
}

void AddBricks(Object& root, const PropMeshes& meshes, Vec3 from, Vec3 along, int count, float heading) {
    Object& row = root.AddChild("Bricks", {from});
    for (int i = 0; i < count; ++i) {
        // Bricks stand 1 apart and are 0.9 long, which leaves gaps of 0.1. Half the height of 0.5
        // lifts them onto the roof, and a heading of 90 lays them along a row that runs in z.
        Object& brick = row.AddChild("Brick", {along * (i * 1.0f) + Vec3{0, 0.25f, 0}, {0, heading, 0}});
        // Not kinematic, so a contact can move the brick at once; gravity waits for Loosen.
        brick.Add<RigidBody>({.mass = 0.6f, .drag = 0.5f, .useGravity = false});
        brick.Add<BoxCollider>({.size = {0.9f, 0.5f, 0.45f}});
        brick.Add<Brick>();
        Model(brick, meshes.brick);
    }
}

// Each template is one kind of prop with its places; the generator picks among the places for each match.
std::vector<Template> LevelObjects(const PropMeshes& meshes) {
    return {
        LevelObjectTemplate("Signs", SpawnStatus::Double,
                            [meshes](Object& root) {
                                // The lambdas copy the mesh pointers, because the templates are
                                // used after AddLevel's local set is gone.
                                AddSign(root, meshes, {{-4, 0, kRoofHalfDepth - 1.2f}});  // Clear of the menu button.
                                AddSign(root, meshes, {{4, 0, -kRoofHalfDepth + 1.2f}, {0, 180, 0}});
                            }),
        LevelObjectTemplate("WaterTowers", SpawnStatus::Double,
                            [meshes](Object& root) {
                                AddWaterTower(root, meshes, {-kRoofHalfWidth + 2, 0, 0});
                                AddWaterTower(root, meshes, {kRoofHalfWidth - 2, 0, 0});
                            }),
        LevelObjectTemplate("Sheets", SpawnStatus::Single,
                            [meshes](Object& root) {
                                AddSheet(root, meshes, {{-2.5f, 0, 2}, {0, 30, 0}});
                                AddSheet(root, meshes, {{2.5f, 0, -2}, {0, -20, 0}});
                                AddSheet(root, meshes, {{0, 0, 0}, {0, 80, 0}});
                            }),
        LevelObjectTemplate("Vents", SpawnStatus::Single,
                            [meshes](Object& root) {
                                AddVent(root, meshes, {{-8.5f, 0, 0}});
                                AddVent(root, meshes, {{8.5f, 0, 0}});
                            }),
        LevelObjectTemplate("Crates", SpawnStatus::Double,
                            [meshes](Object& root) {
                                // Each long edge gets its crates on the half that the sign leaves
                                // free: the sign at z = -6.8 stands at x = 4, these crates at x =
                                // -6.
                                AddCrates(root, meshes, {-6, 0, -kRoofHalfDepth + 1.2f});
                                AddCrates(root, meshes, {6, 0, kRoofHalfDepth - 1.2f});
                            }),
        LevelObjectTemplate("Parapet", SpawnStatus::Single,
                            [meshes](Object& root) {
                                // Five bricks from z = -2 end at z = 2, so the side rows are
                                // centred on the roof's depth.
                                AddBricks(root, meshes, {-kRoofHalfWidth + 0.4f, 0, -2}, kForward, 5, 90);
                                AddBricks(root, meshes, {kRoofHalfWidth - 0.4f, 0, -2}, kForward, 5, 90);
                                AddBricks(root, meshes, {3, 0, kRoofHalfDepth - 0.4f}, kRight, 4, 0);
                                AddBricks(root, meshes, {-6, 0, -kRoofHalfDepth + 0.4f}, kRight, 4, 0);
                            }),
    };
}

Template TireTemplate(const PropMeshes& meshes) {
    return {"Tire", [mesh = meshes.tire](Object& tire) {
                // The cylinder reaches from 1 below the origin to 0.6 above it, so the tyre's
                // origin belongs 1 above the surface it rests on.
                tire.Add<CylinderCollider>({.radius = 0.8f, .height = 1.6f, .centre = {0, -0.2f, 0}});
                tire.Add<Tire>().bounceForce = kTireBounce;
                Model(tire, mesh, {{0, -0.7f, 0}});
            }};
}

// The borders only bound where the tyres land: at x = -5 or 5 and z = -3 or 3, between the start points and the
// middle, whatever the draw.
void AddLevel(Scene& scene) {
    // Built once here; the templates pass the same meshes to each copy they make.
    const PropMeshes meshes = BuildPropMeshes();
    BorderPoints& borders = AddBorders(scene, {.halfWidth = 6.5f, .halfDepth = 4, .centre = {1.5f, 0, 1}});
    Object& centre = scene.Add("CenterSphere");

    LevelGenerator& level = scene.Add("LevelGenerator").Add<LevelGenerator>();
    level.borders = borders;
    level.centerSphere = centre;
    // The borders run from -5 to 8 in x and from -3 to 5 in z. Less these offsets, the far sides
    // come to 5 and 3, so a change to either means working out the other again.
    level.offsetX = 3;
    level.offsetZ = 2;
    level.tirePref = TireTemplate(meshes);
    level.RealLevelObjectPrefs = LevelObjects(meshes);
}

}  // namespace

void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    AddTower(scene);
    AddRoofAndCatcher(scene);

    AddSounds(scene);
    InputController& input = common::AddInputController<Game>(scene, controls::InputControlCar);
    const buttons::Seats<Game> drivers = AddCars(scene, stage.canvas, input);

    // The cars' physics steps and the props ask for GameManager::Instance() without a test, so a
    // scene without this object cannot run.
    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = drivers;
    AddLevel(scene);

    Object& confetti = scene.Add("Confetti");
    AddRoofConfetti(confetti);

    GUIController& gui = common::AddGUIController<Game>(scene, stage.canvas, "4_CarScenes");
    gui.home.cam = stage.camera.object();
    gui.orbit = stage.camera.object().Get<common::CameraOrbit>();
    gui.confettiParent = confetti;
    // Placed by seat number and not by loop order, so an entry belongs to the player with that
    // index.
    for (const Ref<PlayerController>& driver : drivers) gui.players[driver->index] = driver->pMovement;
}

}  // namespace kb::ZarIzova
