#include "art/ui/SeatWidgets.h"
#include "art/ui/seat/KeyCaps.h"
#include "art/ui/seat/Parts.h"
#include "core/BorderPoints.h"
#include "core/CamDistanceWithResolution.h"
#include "engine/physics/Collider.h"
#include "games/common/SeatMovement.h"
#include "games/common/Slots.h"
#include "games/common/SoundController.h"
#include "games/common/Stage.h"
#include "games/tap/VuduriRivi/BeltObject.h"
#include "games/tap/VuduriRivi/GUIController.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/LevelController.h"
#include "games/tap/VuduriRivi/Models.h"
#include "games/tap/VuduriRivi/PlayerController.h"
#include "games/tap/VuduriRivi/PlayerMovementController.h"
#include "games/tap/VuduriRivi/PlayerPhysicsController.h"
#include "games/tap/VuduriRivi/SoundController.h"
#include "games/tap/VuduriRivi/SpawnPosition.h"

namespace kb::VuduriRivi {
namespace {

// From the rocket's centre: a trigger this small stops a drifting rocket just in front of its pad.
constexpr float kRocketRadius = 0.6f;
constexpr float kStopperRadius = 0.5f;
constexpr float kPlanetReach = 1.9f;
// Slow enough to see a gap coming, and to make a straight dash through four belts a gamble.
constexpr float kRocketSpeed = 2.0f;

// The rings, inside out. The inner ones turn faster, so that their gaps come round more often.
const std::vector<Belt> kBelts{
    {.objCount = 12,
     .distance = 4.4f,
     .beltThickness = 0.6f,
     .objSpeed = 40,
     .clockWise = true,
     .objScaleFactor = 0.8f},
    {.objCount = 20, .distance = 7, .beltThickness = 1.2f, .objSpeed = 26, .clockWise = false, .objScaleFactor = 0.8f},
    {.objCount = 15,
     .distance = 9.6f,
     .beltThickness = 1.4f,
     .objSpeed = 19,
     .clockWise = true,
     .objScaleFactor = 0.8f},
    {.objCount = 17,
     .distance = 12.2f,
     .beltThickness = 1.4f,
     .objSpeed = 14,
     .clockWise = false,
     .objScaleFactor = 0.9f},
};

// Where each corner's rocket waits, as the screen shows it in the shape the scene is built in: all as far from the
// planet, for a fair race, and clear of the badges.
constexpr Vec2 kCorner{13, 6.6f};

Camera& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, 0.6f}, 68, 36),
                                 .camera = {.nearPlane = 5, .skyTop = Hex(0x141A44), .skyBottom = Hex(0x27306B)},
                                 .daylight = {.sky = {0.42f, 0.48f, 0.85f}, .shadowRadius = 30}});
    return stage.camera;
}

void AddSounds(Scene& scene) {
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::button_click, "click"},
                                                         {Clips::tick, "countdown"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::shoot, "shoot"},
                                                         {Clips::hitBounceBullet, "bounce"},
                                                         {Clips::hitBounceBall, "boing"},
                                                         {Clips::explosionBall, "explosion"},
                                                         {Clips::over, "crowd-aww"}},
                                             .music = {"star-run", "toy-box", "rush-hour"}});
}

PerSeat<Ref<PlayerController>> AddRockets(Scene& scene, Object& effects) {
    const PerSeat<Ref<PlayerController>> rockets = common::AddSlots<Game>(scene, {});
    for (const Ref<PlayerController>& rocket : rockets) {
        Object& slot = rocket->object();
        const int seat = rocket->index;
        RigidBody& body = slot.Add<RigidBody>({.useGravity = false, .frozenRotation = kAllAxes});
        slot.Add<SphereCollider>({.radius = kRocketRadius}).AsTrigger();
        PlayerMovementController& movement = common::AddSeatMovement<Game, PlayerMovementController>(slot, seat);
        movement.moveSpeed = kRocketSpeed;
        movement.playerController = rocket;
        movement.body = body;
        rocket->pMovement = movement;
        rocket->pPhysics = slot.Add<PlayerPhysicsController>();
        AddRocketModel(slot, seat);
        AddRocketJet(slot, seat);
        rocket->explosionPFX = AddRocketBlast(effects, seat);
        rocket->smallExplosionPFX = AddShieldSpark(effects);
        // No rocket shows before the first race; each grows in at its corner.
        slot.SetLocalScale(0);
        slot.SetActive(false);
    }
    return rockets;
}

void AddCorners(Scene& scene, const Camera& camera, const PerSeat<Ref<PlayerController>>& rockets) {
    for (const Ref<PlayerController>& rocket : rockets) {
        const int seat = rocket->index;
        Object& corner = scene.Add(fmt::format("SpawnPosition{}", seat + 1));
        SpawnPosition& spawn = corner.Add<SpawnPosition>();
        const art::SeatStyle& style = art::kSeats[seat];
        spawn.initialViewPortPosition = camera.WorldToViewport({style.side * kCorner.x, 0, style.end * kCorner.y});
        spawn.player = rocket;
        rocket->spawnPosition = spawn;
        AddLaunchPad(corner, seat);

        Object& stopper = corner.AddChild("PlayerStopper");
        stopper.Add<SphereCollider>({.radius = kStopperRadius}).AsTrigger();
        stopper.Add<PlayerStopper>();
    }
}

// 1 where the screen's middle is to the player's right, -1 where it is to the left.
float Inwards(int seat) {
    return art::kSeats.at(seat).side * art::kSeats.at(seat).end;
}

// The seat's badge, which answers its key, and the shield gauge beside it.
void AddShieldGauges(Object& canvas, const PerSeat<Ref<PlayerController>>& rockets) {
    using namespace art::seat;
    constexpr Vec2 kGaugeSize{300, 64};
    for (const Ref<PlayerController>& rocket : rockets) {
        const int seat = rocket->index;
        Object& group = AddToCorner(canvas, Numbered("Shield", seat), seat, kGaugeSize, {190, -70});
        TurnToPlayer(group, seat);
        art::AddShape(group, "Strip", {0, 0}, kGaugeSize, {.cornerRadius = ui::kRound}).color = art::kInk;
        art::AddShape(group, "Track", {-22 * Inwards(seat), 0}, {226, 30}, {.cornerRadius = ui::kRound}).color =
            Hex(0x38406A);
        rocket->shieldImage = art::AddShape(group, "Fill", {-22 * Inwards(seat), 0}, {226, 30},
                                            {.cornerRadius = ui::kRound,
                                             .gradient = ui::Gradient{Hex(0xB8F2FF), Hex(0x4EC2ED)},
                                             .fill = ui::Fill::Bar});
        art::AddIcon(group, "shield", {118 * Inwards(seat), 0}, 44, art::kWhite);
        group.SetActive(false);

        Object& badge = art::AddSeatBadge(canvas, seat);
        AddKeys(badge, seat, ControlKind::Button);
    }
}

void AddPlanet(Scene& scene) {
    Object& centre = scene.Add("FinishCenter");
    centre.Add<SphereCollider>({.radius = kPlanetReach}).AsTrigger();
    centre.Add<FinishCenter>();
    AddGoldenPlanet(centre);
}

void AddBelts(Scene& scene) {
    LevelController& level = scene.Add("LevelController").Add<LevelController>();
    level.belts = kBelts;
    // Three rocks for every two mines: a rocket that never waits seldom gets through, and one that waits for its
    // gaps is not kept waiting long.
    for (int kind = 0; kind < kMeteorKinds; ++kind) level.meteorList.push_back(Meteor(kind));
    level.meteorList.insert(level.meteorList.end(), 2, Mine());
    std::vector<float> radii;
    for (const Belt& belt : kBelts) radii.push_back(belt.distance);
    AddOrbitTracks(scene, radii);
}

}  // namespace

void BuildScene(Scene& scene) {
    Camera& camera = AddStage(scene);
    Object& canvas = *scene.FindByName("Canvas");
    AddSpace(scene);
    AddBorders(scene, {.halfWidth = 13.5f, .halfDepth = 13.5f}).object().Add<CamDistanceWithResolution>();

    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    Object& effects = scene.Add("Effects");
    const PerSeat<Ref<PlayerController>> rockets = AddRockets(scene, effects);
    AddCorners(scene, camera, rockets);
    AddShieldGauges(canvas, rockets);
    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.cam = camera;
    manager.Players = rockets;
    AddPlanet(scene);
    AddBelts(scene);
    GUIController& gui = AddGUIController(scene, canvas);
    Object& planet = *scene.FindByName("FinishCenter");
    for (int seat = 0; seat < kSeatCount; ++seat) gui.finishConfetti[seat] = AddFinishConfetti(planet, seat);
}

}  // namespace kb::VuduriRivi
