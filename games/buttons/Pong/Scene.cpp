/*
 * Builds the whole Pong scene in code and wires its parts to each other. The stage comes first
 * because its canvas carries the buttons and the GUI, then the seats, whose players are handed to
 * the paddles, goals and manager as the link between them. Corners, bumpers, gates and goals carry
 * simple colliders with small marker components, by which the ball and the paddles tell what they
 * have met. Balls and pickups are not placed here: they are templates that the manager and the
 * upgrade controller hold.
 */
#include "art/scenery/Colors.h"
#include "core/GameCanvasButton.h"
#include "core/decorators/Rotator.h"
#include "engine/physics/Collider.h"
#include "games/buttons/Pong/Ball.h"
#include "games/buttons/Pong/Field.h"
#include "games/buttons/Pong/GUIController.h"
#include "games/buttons/Pong/GameManager.h"
#include "games/buttons/Pong/GuardCheer.h"
#include "games/buttons/Pong/Models.h"
#include "games/buttons/Pong/PlayerController.h"
#include "games/buttons/Pong/PlayerMovementController.h"
#include "games/buttons/Pong/PlayerPhysicsController.h"
#include "games/buttons/Pong/SoundController.h"
#include "games/buttons/Pong/Stadium.h"
#include "games/buttons/Pong/Table.h"
#include "games/buttons/Pong/UpgradeController.h"
#include "games/buttons/family/Seats.h"
#include "games/common/Stage.h"

namespace kb::Pong {
namespace {

constexpr float kPaddleSpeed = 18;
// Every collider of this height is centred at y = 1, so it reaches from 0.5 below its object's
// origin to 2.5 above it.
constexpr float kColliderHeight = 3;

// Local x runs along the goal mouth and local +z points back to the table's middle, so one set of
// local measurements serves all four seats.
Pose Facing(int seat, float distance) {
    return {GoalCentre(seat, distance), {0, kFacing[seat], 0}};
}

Object& AddStage(Scene& scene) {
    const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, -0.6f}, 62, 90),
                                                         .camera = {.nearPlane = 40},
                                                         .daylight = {.shadowRadius = 24}});
    // The fitted square reaches 1.4 beyond the goal lines, so that it takes in the floors of the
    // pockets, which are 1.2 deep.
    common::ZoomToFit(stage.camera, common::GroundRectangle(kHalf + 1.4f, kHalf + 1.4f),
                      {.edge = 100, .controls = 120});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    // Each clip gets its sound here, and the names need not agree: Clips::score plays "crowd-aww".
    // A new entry in the enum needs a pair of its own.
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::bounce, "bounce"},
                                                         {Clips::playerBounce, "boing"},
                                                         {Clips::explode, "explosion-small"},
                                                         {Clips::score, "crowd-aww"},
                                                         {Clips::button_click, "click"},
                                                         {Clips::tick, "countdown-go"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::spawn_pop, "pop"},
                                                         {Clips::speedUpgrade, "speed-up"},
                                                         {Clips::sizeUpgrade, "slow-down"},
                                                         {Clips::timetick2, "countdown"}},
                                             .music = {"toy-box", "star-run", "rush-hour"}});
}

// Along x for the goals at the bottom and the top, along z for those at the sides.
Vec3 RunOf(int seat) {
    switch (seat) {
        case 0: return kRight;
        case 2: return -kRight;
        default: return kForward;
    }
}

void AddPaddles(Scene& scene, const buttons::Seats<Game>& guards) {
    // The limits hang under an object of their own, because as children of a paddle's slot they
    // would travel with it.
    Object& limits = scene.Add("Limits");
    for (const Ref<PlayerController>& guard : guards) {
        const int seat = guard->index;
        Object& slot = guard->object();
        slot.Add<BoxCollider>({.size = kPaddleSize, .centre = {0, kBallHeight, 0}});
        // A little longer than the paddle, so that it reaches a corner at the end of its run, but hardly deeper: a ball
        // that turned back in the trigger before it touched the paddle would not speed up.
        slot.Add<BoxCollider>({.size = kPaddleSize + Vec3{0.2f, 0.6f, 0.04f}, .centre = {0, kBallHeight, 0}})
            .AsTrigger();
        AddPaddle(slot, seat).object().Add<GuardCheer>().guard = guard;

        PlayerMovementController& paddle = *guard->pMovement;
        paddle.direction = RunOf(seat);
        paddle.speed = kPaddleSpeed;
        const Vec3 middle = GoalCentre(seat, kPaddleLine);
        // The sign is dropped here so that the lower limit comes first, as `limits` requires. Seat
        // 2 starts along -x, yet its "Lower" end is at middle.x - kRun and its "Upper" end at
        // middle.x + kRun.
        const Vec3 along = paddle.direction == kForward ? kForward : kRight;
        paddle.limits = {limits.AddChild("Lower", {middle - along * kRun}),
                         limits.AddChild("Upper", {middle + along * kRun})};
    }
}

void AddGoals(Scene& scene, const buttons::Seats<Game>& guards) {
    for (const Ref<PlayerController>& guard : guards) {
        const int seat = guard->index;
        const art::SeatStyle& style = art::kSeats[seat];
        // One unit deep and centred 0.5 beyond kHalf, the box has its inner face on the goal line,
        // so a ball touches it only on reaching that line.
        Object& goal = scene.Add(fmt::format("Goal{}", seat + 1), Facing(seat, kHalf + 0.5f));
        goal.Add<BoxCollider>({.size = {2 * kMouth, kColliderHeight, 1}, .centre = {0, 1, 0}});
        goal.Add<Wall>().owner = guard;

        // The gate fills the last unit in front of the goal line. While it is active, the ball
        // meets it before the goal and bounces off. The guard holds it as frontWall.
        Object& gate = scene.Add(fmt::format("Gate{}", seat + 1), Facing(seat, kHalf - 0.5f));
        gate.Add<BoxCollider>({.size = {2 * kMouth, kColliderHeight, 1}, .centre = {0, 1, 0}});
        gate.Add<BounceWall>();
        AddGateModel(gate, seat);
        guard->frontWall = gate;

        Object& posts = scene.Add(fmt::format("Lights{}", seat + 1), Facing(seat, kHalf));
        // Index 0 is the dark material and 1 the glowing one. Both bulbs start with 0, so the
        // order matters.
        guard->lightMatrials = {MakeMaterial({.name = "LightOff", .color = art::Darker(style.shade, 0.15f)}),
                                MakeMaterial({.name = "LightOn", .color = style.color, .glow = 1})};
        for (int end = 0; end < 2; ++end) {
            const float side = end == 0 ? -1 : 1;
            guard->lightBulbMeshes[end] =
                AddBulb(posts, {side * (kMouth + 0.55f), kRimHeight + 0.3f, 0.55f}, guard->lightMatrials[0]);
        }

        Object& confetti = scene.Add(fmt::format("Confetti{}", seat + 1), Facing(seat, kHalf - 1));
        AddGoalConfetti(confetti, seat);
        guard->pfxParent = confetti;
    }
}

void AddCorners(Scene& scene) {
    for (const float x : art::kSides) {
        for (const float z : art::kSides) {
            // Half a corner's width in from the edge, so the outer faces lie flush with the sides
            // of the table. The visible blocks in Stadium.cpp use the same sum and must move with
            // it.
            const float inset = kHalf - kCorner / 2;
            Object& corner = scene.Add("Corner", {{x * inset, 0, z * inset}});
            corner.Add<BoxCollider>({.size = {kCorner, kColliderHeight, kCorner}, .centre = {0, 1, 0}});
            corner.Add<Corner>().Efekt = AddCornerFlash(corner);
        }
    }
}

void AddBumpers(Scene& scene) {
    for (const float x : art::kSides) {
        for (const float z : art::kSides) {
            Object& bumper = scene.Add("Bumper", {{x * kBumperSpot, 0, z * kBumperSpot}});
            bumper.Add<CylinderCollider>({.radius = kBumperRadius, .height = kColliderHeight, .centre = {0, 1, 0}});
            bumper.Add<BounceWall>();
            AddBumperModel(bumper);
        }
    }
}

void AddEffects(Scene& scene) {
    // Each marker goes on the parent of the object that the helper returns, so that moving the
    // marker's object carries the particles along.
    AddBounceDust(scene.Add("Dust")).object().Parent()->Add<DustPFX>();
    AddPaddleHit(scene.Add("PaddleHit")).object().Parent()->Add<PlayerDustPFX>();
    AddGoalBlast(scene.Add("GoalBlast")).object().Parent()->Add<PlayerDustPFX2>();
}

// The launcher turns all the time, so that no goal sees more first shots than another.
Object& AddLauncher(Scene& scene) {
    Object& launcher = scene.Add("Launcher");
    launcher.Add<Rotator>({.endValue = {0, 360, 0}, .duration = 5.3f});
    AddLauncherModel(launcher);
    return launcher;
}

Template BallTemplate(MaterialPtr material, Ref<Object> launcher) {
    // The mesh is built once, when the template is made, and every ball shares it through the
    // capture. Material and launcher are captured too, so both must exist before this call.
    return {"Ball", [mesh = BuildBallMesh(), material, launcher](Object& ball) {
                ball.SetPosition({0, kBallHeight, 0});
                // With no gravity and y frozen, the ball stays at the height set above, whatever
                // it hits. Continuous detection keeps a fast ball from passing through a collider
                // between two physics steps.
                ball.Add<RigidBody>({.useGravity = false, .frozenPosition = {.y = true}, .continuous = true});
                ball.Add<SphereCollider>({.radius = kBallRadius}).WithSurface(0, 1);
                Ball& rules = ball.Add<Ball>();
                rules.ballMaterial = material;
                rules.table = launcher;
                rules.fireTrail = AddFireTrail(ball);
                ball.AddChild("Model").Add<MeshRenderer>({.mesh = mesh, .material = material});
            }};
}

Object& AddUpgrades(Scene& scene) {
    Object& spawner = scene.Add("UpgradeController");
    UpgradeController& upgrades = spawner.Add<UpgradeController>();
    upgrades.UpgradBorders = AddBorders(scene, {.halfWidth = kMouth - 1.5f, .halfDepth = kMouth - 1.5f});
    // Takes the place of the default 6. OnStart copies it into the running counter, so it has to
    // be set while the scene is being built.
    upgrades.spawnIntervalConstant = 7;
    upgrades.upgrades = {Template{"SpeedUp",
                                  [meshes = BuildSpeedUpMeshes()](Object& pickup) {
                                      pickup.Add<SphereCollider>({.radius = 1.1f}).AsTrigger();
                                      pickup.Add<SpeedUpUpgrade>();
                                      AddPickupModel(pickup, meshes);
                                  }},
                         Template{"SizeDown", [meshes = BuildSizeDownMeshes()](Object& pickup) {
                                      pickup.Add<SphereCollider>({.radius = 1.1f}).AsTrigger();
                                      pickup.Add<SizeDownUpgrade>();
                                      AddPickupModel(pickup, meshes);
                                  }}};
    return spawner;
}

buttons::Seats<Game> AddGuards(Scene& scene, Object& canvas, InputController& input) {
    // Kinematic, because the movement controller places the paddles and a ball must not push them
    // away.
    buttons::SeatSettings seats{.body = {.useGravity = false, .isKinematic = true}, .lives = 5};
    for (int seat = 0; seat < kSeatCount; ++seat) seats.poses[seat] = Facing(seat, kPaddleLine);
    const buttons::Seats<Game> guards = buttons::AddSeats<Game>(scene, canvas, seats);
    buttons::AddHoldButtons<Game, GameCanvasButton>(guards, input);
    return guards;
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddStadium(scene);
    AddCorners(scene);
    AddBumpers(scene);
    AddEffects(scene);

    AddSounds(scene);
    InputController& input = common::AddInputController<Game>(scene, controls::InputControlPong);
    // The guards need the canvas and the input controller, and the paddles, goals and manager need
    // the guards, so this order is fixed.
    const buttons::Seats<Game> guards = AddGuards(scene, canvas, input);
    AddPaddles(scene, guards);
    AddGoals(scene, guards);

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = guards;
    manager.ballMaterial = MakeMaterial({.name = "Ball", .color = colors::kWhite});
    manager.ballPref = BallTemplate(manager.ballMaterial, AddLauncher(scene));
    Object& upgrades = AddUpgrades(scene);

    common::Countdown& countdown = common::AddCountdown(canvas);
    GUIController& gui = common::AddGUIController<Game>(scene, canvas, "11_Pong");
    gui.countdown = countdown;
    gui.CountDownPanel = countdown.CountDownPanel;
    gui.CountDownext = countdown.CountDownext;
    gui.UpgradeControllerObje = upgrades;
}

}  // namespace kb::Pong
