/*
 * Assembles the scene in code, from the stage and its camera to the runners, the course, the
 * manager and the GUI. BuildScene sets the order, since later steps take what earlier ones return:
 * the runners need the canvas and the effects object, and the manager needs the camera, the
 * runners and the level. Each runner's PlayerController is where its parts meet: AddRunners hands
 * it the physics, movement, dust and button that the other classes reach through it. Camera,
 * runners and opening stage all build on LevelController::kStageY, so they shift together.
 */
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/ui/SeatWidgets.h"
#include "core/GameCanvasButton.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "games/common/Countdown.h"
#include "games/common/SeatMovement.h"
#include "games/common/Slots.h"
#include "games/common/Stage.h"
#include "games/tap/Zuvozid/GUIController.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/Level.h"
#include "games/tap/Zuvozid/LevelController.h"
#include "games/tap/Zuvozid/Markers.h"
#include "games/tap/Zuvozid/Models.h"
#include "games/tap/Zuvozid/PlayerController.h"
#include "games/tap/Zuvozid/PlayerMovementController.h"
#include "games/tap/Zuvozid/PlayerPhysicsController.h"
#include "games/tap/Zuvozid/SoundController.h"

namespace kb::Zuvozid {
namespace {

// Where the runners stand on their lanes when the scene begins, and where the camera first looks.
constexpr float kStartX = 60;
constexpr float kCameraZ = 60;
// One step a frame at 60 frames a second and two at 30, so that the camera and the runners move evenly at both.
constexpr float kPhysicsStep = 1.0f / 60;
// The height of a runner's rays, and its body.
constexpr float kRaySphereHeight = 2;
constexpr float kBodyRadius = 1.2f;
constexpr float kBodyHeight = 6.4f;
// Indexed by seat, so it needs a sound for each of the four seats.
constexpr Clips kJumpSounds[] = {Clips::jump1, Clips::jump2, Clips::jump3, Clips::jump4};

Camera& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = {{kStartX, LevelController::kStageY, kCameraZ}, {0, 180, 0}},
                                 .camera = {.orthographic = true,
                                            .orthographicSize = GameManager::kRaceCameraSize,
                                            .nearPlane = 1,
                                            .farPlane = 200,
                                            .skyTop = Hex(0x5CBDFF),
                                            .skyBottom = Hex(0xFFD9EC)},
                                 .daylight = {.towardSun = {0.5f, 0.72f, 0.48f}, .shadowRadius = 110}});
    // The shadows go where the camera goes.
    stage.daylight.object().SetParent(stage.camera.object(), false);
    return stage.camera;
}

void AddSounds(Scene& scene) {
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::hit, "confetti"},
                                                         {Clips::button_click, "click"},
                                                         {Clips::time_click, "countdown"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::jump1, "jump-1"},
                                                         {Clips::jump2, "jump-2"},
                                                         {Clips::jump3, "jump-3"},
                                                         {Clips::jump4, "jump-4"}},
                                             .music = {"picnic", "toy-box", "star-run"},
                                             .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

// The four runners, each on the lower road of its lane, and its quarter's button. Its ground test comes before its
// running in each frame, so that it runs on what it stands on now.
PerSeat<Ref<PlayerController>> AddRunners(Scene& scene, Object& canvas, Object& effects) {
    PerSeat<Pose> poses;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const float feet = LaneY(seat) - kRoadGap / 2 + LevelController::kStageY;
        // Yaw 270 faces a runner towards lower x. The flip's use of an obstacle's low edge and its
        // negated yaw both depend on that heading.
        poses[seat] = {{kStartX, feet, LaneZ(seat)}, {0, 270, 0}};
    }
    const PerSeat<Ref<PlayerController>> runners = common::AddSlots<Game>(scene, poses);
    for (const Ref<PlayerController>& runner : runners) {
        // The runner's own index picks its lane, colours and button, so nothing here depends on
        // its place in the list.
        const int seat = runner->index;
        Object& slot = runner->object();
        slot.layer = kRunnerLayer;
        // PlayerPhysicsController takes child 0 as the start of its rays, so this has to be added
        // ahead of the dust position and the model.
        slot.AddChild("RaySphere", {{0, kRaySphereHeight, 0}});
        runner->dustPosition = slot.AddChild("DustPosition");
        // PlayerMovementController does the falling itself, towards the runner's feet, and gravity
        // would pull one off an upper road. With rotation frozen, a bump cannot tip a runner over;
        // only the tweens turn it.
        slot.Add<RigidBody>({.useGravity = false, .frozenRotation = kAllAxes});
        // Centred at half its height, 3.2, the capsule spans 0 to 6.4, which puts the slot's
        // origin at the feet. The starting pose and the landing point of a flip both place that
        // origin on a road's surface.
        slot.Add<CapsuleCollider>({.radius = kBodyRadius, .height = kBodyHeight, .centre = {0, kBodyHeight / 2, 0}});
        runner->pPhysics = slot.Add<PlayerPhysicsController>();
        PlayerMovementController& movement = common::AddSeatMovement<Game, PlayerMovementController>(slot, seat);
        movement.jumpSFX = kJumpSounds[seat];
        runner->pMovement = movement;

        AddRunnerModel(slot, seat);
        runner->scoreObject = AddRunnerBalloon(slot, seat);
        // It hangs under the shared effects object, not the slot, so a puff stays where the runner
        // left the ground. PlayFootDustPFX moves it to the feet before each play.
        runner->dustGO = art::AddDust(effects, {.scale = 0.8f, .color = art::kCream}).object();

        runner->buttonParent = ui::AddCover(canvas, fmt::format("Seat{}", seat + 1));
        runner->UseButton<GameCanvasButton>(art::AddQuarterButton(*runner->buttonParent, seat));
    }
    // Runners pass through one another, so none can block or push a rival; their layer still meets
    // roads and obstacles.
    physics::IgnoreLayerCollision(kRunnerLayer, kRunnerLayer);
    return runners;
}

LevelController& AddCourse(Scene& scene) {
    // Built once and shared by the opening stage and every stage template.
    const std::vector<Template> obstacles = ObstacleTemplates();
    Object& start = scene.Add("StartStage", {{0, LevelController::kStageY, 0}});
    BuildStage(start, StartStage(), obstacles);
    // The opening stage is only a start, so its finish line is switched off and cannot end the
    // match.
    start.Get<Level>()->DeActivateFinishLine();

    LevelController& level = scene.Add("LevelController").Add<LevelController>();
    for (const StagePlan& plan : StageTemplates()) level.LevelPrefs.push_back(StageTemplate(plan, obstacles));

    // Far above and below the lanes, for whatever gets past the traps in the gaps.
    for (const float y : {-70.0f, 70.0f}) {
        // Centred at x -1000 and 4000 wide, it covers -3000 to 1000. Most of that lies ahead of
        // the runners, who start at 60 and head towards lower x.
        Object& plane = scene.Add("FallPlane", {{-1000, y, LaneZ(kSeatCount - 1) / 2}});
        // As a trigger it notices what enters without giving it a surface to rest on.
        plane.Add<BoxCollider>({.size = {4000, 4, 200}}).AsTrigger();
        plane.Add<FallPlane>();
    }
    return level;
}

void AddManager(Scene& scene, Camera& camera, const PerSeat<Ref<PlayerController>>& runners, LevelController& level) {
    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = runners;
    manager.level = level;
    // Group 1 follows the camera, and bursts across the winner's close-up.
    for (int group = 0; group < 2; ++group) {
        // A child of the camera, so the bursts keep their place on the screen while the camera
        // moves: 12 below its centre and 20 ahead, beyond the near plane of 1.
        Object& parent = camera.object().AddChild(fmt::format("Confetti{}", group), {{0, -12, 20}});
        for (const float x : {-14.0f, 0.0f, 14.0f}) {
            art::AddConfetti(parent, {.scale = 1.3f, .position = {x, 0, 0}});
        }
        // Added in the order of the loop, so the index in ConfettiParents is the group's number.
        manager.ConfettiParents.emplace_back(parent);
    }
}

}  // namespace

void BuildScene(Scene& scene) {
    // Set before anything is built, for the whole scene.
    time::SetPhysicsStep(kPhysicsStep);
    Camera& camera = AddStage(scene);
    // Dereferenced at once, so the canvas has to exist by now; the runners' buttons, the countdown
    // and the GUI all go on it.
    Object& canvas = *scene.FindByName("Canvas");
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsZuvozid);
    Object& effects = scene.Add("Effects");
    const PerSeat<Ref<PlayerController>> runners = AddRunners(scene, canvas, effects);
    LevelController& level = AddCourse(scene);
    AddManager(scene, camera, runners, level);

    common::Countdown& countdown = common::AddCountdown(canvas, {.texts = {"3", "2", "1", "0"}, .stepTime = 1});
    GUIController& gui = common::AddGUIController<Game>(scene, canvas, "15_Zuvozid");
    // CountdownGUIController listens to the countdown from its OnEnable, so the reference has to
    // be in place before the GUI is enabled.
    gui.countdown = countdown;
    gui.pauseVolume = 1;
}

}  // namespace kb::Zuvozid
