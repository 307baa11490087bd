/*
 * Builds the whole match scene: camera, street, sounds, players, traffic, helicopters, manager and
 * interface. The constants at the top and the StreetPlan made from them set the layout, so the
 * drawn road, the lanes' spawn points, the start line and the walkable area all follow from one
 * lane width and count. BuildScene runs the steps in order, because later ones take what earlier
 * ones return: the players need the stage's canvas and the bus stop, and the manager and the
 * interface need the players.
 */
#include <fmt/core.h>

#include "core/BorderPoints.h"
#include "games/arena/RuzivIvezad/Bus.h"
#include "games/arena/RuzivIvezad/GUIController.h"
#include "games/arena/RuzivIvezad/GameManager.h"
#include "games/arena/RuzivIvezad/LevelController.h"
#include "games/arena/RuzivIvezad/Models.h"
#include "games/arena/RuzivIvezad/PlayerController.h"
#include "games/arena/RuzivIvezad/PlayerMovementController.h"
#include "games/arena/RuzivIvezad/PlayerPhysicsController.h"
#include "games/arena/RuzivIvezad/PlayerPushTime2.h"
#include "games/arena/RuzivIvezad/SoundController.h"
#include "games/arena/RuzivIvezad/Street.h"
#include "games/arena/RuzivIvezad/Upgrades.h"
#include "games/arena/family/Seats.h"

namespace kb::RuzivIvezad {
namespace {

// Eight lanes, four each way: a walk straight across takes about 6 s, and meets a car in nearly every lane.
constexpr int kLaneCount = 8;
constexpr float kLaneWidth = 4.2f;
// 8 * 4.2 / 2 = 16.8, so the road lies evenly about z = 0 and the kerbs are at -16.8 and 16.8.
constexpr float kKerb = kLaneCount * kLaneWidth / 2;

// The half added to the index gives a lane's middle, not its edge: lane 0 is at -16.8 + 2.1 =
// -14.7, lane 7 at 14.7. AddTraffic and AddRoad both rely on the order from near to far.
StreetPlan Plan() {
    StreetPlan plan{.laneWidth = kLaneWidth, .nearKerb = -kKerb, .farKerb = kKerb};
    for (int lane = 0; lane < kLaneCount; ++lane) plan.lanes.push_back(-kKerb + kLaneWidth * (lane + 0.5f));
    return plan;
}

const StreetPlan kPlan = Plan();
constexpr float kCharacterScale = 2;      // About 3.8 tall.
constexpr float kStartLine = -kKerb - 4;  // Where the seats stand, on the near pavement.
constexpr float kBusStop = kKerb + 4.3f;  // The bus's middle, on the far pavement.
constexpr float kRoadEnd = 28;            // Where the cars come on and go off, just out of sight.
// Reaches from z = -22.8 to 19.8, which takes in the start line at -20.8 but ends 1.3 short of the
// bus's middle at 21.1. A character therefore meets the bus at its side, and moving the bus stop
// means checking this edge too.
constexpr Playfield kWalkable{.halfWidth = 15, .halfDepth = kKerb + 4.5f, .centre = {0, 0, -1.5f}};

// The poses of the camera's sweep: from high over the town, round to the street seen from the near side.
constexpr Vec3 kPlayTarget{0, 0, -0.5f};

common::Stage AddStage(Scene& scene) {
    const Pose playing = common::LookingDownAt(kPlayTarget, 64, 44);
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = playing,
                                 .camera = {.skyTop = Hex(0x6FB7F0), .skyBottom = Hex(0xCFE9FA)},
                                 .daylight = {.towardSun = {-0.45f, 0.8f, -0.35f}, .shadowRadius = 40}});
    // Has to come before the camera is moved below, since the fit is for the playing pose. The
    // rectangle is wider than the walkable area by 1 on each side and runs from z = -23.8 to 22.8,
    // so the bus stop is in it as well.
    common::ZoomToFit(
        stage.camera,
        common::WithStandingRoom(common::GroundRectangle(kWalkable.halfWidth + 1, kKerb + 6.5f, {0, 0, -0.5f}),
                                 kWalkable, kCharacterScale),
        {.edge = 20, .controls = 125});
    // Where the sweep starts: above the bus, looking down the street.
    stage.camera.object().SetPosition({-30, 26, 30});
    stage.camera.object().SetEuler({40, 135, 0});
    return stage;
}

// "Again" repeats the pose that AddStage leaves the camera in, and "Playing" the one that the zoom
// was fitted to. Change either there and here together, or the sweep starts with a jump or ends on
// a view that was not fitted.
Object& AddCameraTour(Scene& scene) {
    Object& tour = scene.Add("CameraTour");
    const Pose playing = common::LookingDownAt(kPlayTarget, 64, 44);
    tour.AddChild("Again", {{-30, 26, 30}, {40, 135, 0}});
    tour.AddChild("Over", {{-18, 34, -18}, {52, 40, 0}});
    tour.AddChild("Playing", playing);
    return tour;
}

// The sixteen step clips share four recordings, each player's set beginning with a different one:
// the first has 1, 2, 3, 4 and the second 2, 3, 4, 1. The source count bears on
// SoundController::PlayOnceTraffic, which holds back four of the sixteen.
void AddSounds(Scene& scene) {
    SoundController& sound = arena::AddSoundController<Game>(
        scene, {.effects = {{Clips::start, "pause"},           {Clips::carhit, "car-crash"},
                            {Clips::carHorn, "car-horn"},      {Clips::policeHorn, "siren"},
                            {Clips::foot, "step-1"},           {Clips::victory, "victory"},
                            {Clips::fight, "fight"},           {Clips::getIn, "bus-door"},
                            {Clips::busPass, "bus-pass"},      {Clips::poof, "poof"},
                            {Clips::brakes, "brakes"},         {Clips::stepP1, "step-1"},
                            {Clips::stepP1S2, "step-2"},       {Clips::stepP1S3, "step-3"},
                            {Clips::stepP1S4, "step-4"},       {Clips::stepP2, "step-2"},
                            {Clips::stepP2S2, "step-3"},       {Clips::stepP2P3, "step-4"},
                            {Clips::stepP2P4, "step-1"},       {Clips::stepP3, "step-3"},
                            {Clips::stepP3S1, "step-4"},       {Clips::stepP3S2, "step-1"},
                            {Clips::stepP3S3, "step-2"},       {Clips::stepP4, "step-4"},
                            {Clips::stepP4S1, "step-1"},       {Clips::stepP4S2, "step-2"},
                            {Clips::stepP4S3, "step-3"},       {Clips::UpgradeFast, "speed-up"},
                            {Clips::UpgradeSlow, "slow-down"}, {Clips::BoxCrash, "crate-break"},
                            {Clips::UpgradePoof, "poof"},      {Clips::carhorn2, "car-horn-low"},
                            {Clips::helikopter, "helicopter"}},
                .music = {"rush-hour"},
                .sourceCount = 16});
    // The hum takes over the looping effect source and needs its clip before
    // SoundController::OnStart plays it.
    sound.bgSourceLoop = sound.sourceFXLoop;
    sound.bgSourceLoop->clip = Sound("street-loop", "street");
}

// Side by side on the near pavement, each straight across from the bus's long side.
PerSeat<Pose> StartPoses() {
    // Needs one entry for each seat. The places are 3.6 apart, and the first two seats get the
    // outer ones.
    constexpr float kAlong[] = {-5.4f, 5.4f, 1.8f, -1.8f};
    PerSeat<Pose> poses;
    for (int seat = 0; seat < kSeatCount; ++seat) poses[seat] = {{kAlong[seat], 0, kStartLine}};
    return poses;
}

// Fills the slots that AddSeats makes with all that PlayerPhysicsController and
// PlayerMovementController expect. The start point and the bus stop must be set before the physics
// controller's OnStart, which reads both positions.
arena::Seats<Game> AddPlayers(Scene& scene, const common::Stage& stage, Object& busStop) {
    BorderPoints& borders = AddBorders(scene, kWalkable);
    const PerSeat<Pose> poses = StartPoses();
    const arena::Seats<Game> players = arena::AddSeats<Game>(scene, stage.canvas, borders, poses);
    const ControllerPtr cast = arena::CastController<Game>();
    Object& starts = scene.Add("StartPoints");
    constexpr Clips kSteps[kSeatCount][4] = {{Clips::stepP1, Clips::stepP1S2, Clips::stepP1S3, Clips::stepP1S4},
                                             {Clips::stepP2, Clips::stepP2S2, Clips::stepP2P3, Clips::stepP2P4},
                                             {Clips::stepP3, Clips::stepP3S1, Clips::stepP3S2, Clips::stepP3S3},
                                             {Clips::stepP4, Clips::stepP4S1, Clips::stepP4S2, Clips::stepP4S3}};
    for (const Ref<PlayerController>& player : players) {
        Object& slot = player->object();
        // The casts that look for characters go by this layer: kPlayerMask is 1024, the bit for
        // layer 10.
        slot.layer = kPlayerLayer;
        arena::DressSlot<Game>(*player, {.scale = kCharacterScale, .shape = arena::BodyShape::Box, .controller = cast});
        arena::AddPush<Game, PlayerPushTime2>(*player, kCharacterScale);
        player->pMovement->speed = PlayerMovementController::kWalkingSpeed;
        player->buttonsDead->SetActive(false);
        // Steps and start pose go by the player's own index, not by its turn in this loop.
        const auto& steps = kSteps[player->index];
        std::tie(player->stepClip, player->stepClip2, player->stepClip3, player->stepClip4) =
            std::tuple(steps[0], steps[1], steps[2], steps[3]);
        PlayerPhysicsController& physics = *player->pPhysics;
        physics.crashFX = AddCrashBurst(slot);
        physics.deathCloudPFX = AddDeathCloud(slot);
        // 3.2 above the slot's origin, within the height of a character about 3.8 tall. As a child
        // it goes along with the lift of a knock-out.
        physics.deathPFXFollowTarget = slot.AddChild("CloudPoint", {{0, kCharacterScale * 1.6f, 0}});
        physics.spawnObject = starts.AddChild(slot.name, poses[player->index]);
        // The one stop serves every player, so whoever starts again calls the bus to the same
        // place.
        physics.busStartPositionObject = busStop;
    }
    return players;
}

// A lane for each middle in the plan: the near half drives along +x, the far half back.
LevelController& AddTraffic(Scene& scene) {
    // The quarter turn points the object's forward along the street, which is what
    // SpawnDirection::up is measured against.
    LevelController& level = scene.Add("LevelController", {kZero, {0, 90, 0}}).Add<LevelController>();
    level.centerPoint = level.object();
    const std::pair<Color, bool> cars[] = {{Hex(0xFF6B6B), false}, {Hex(0x4EC2ED), false}, {Hex(0xFFD84A), false},
                                           {Hex(0x8FD45F), false}, {Hex(0xB48CFF), false}, {art::kWhite, true}};
    for (const auto& [color, police] : cars) {
        // Named before the pool is added, so the count starts at CarPool1 and ends at CarPool6,
        // the police car.
        const std::string name = fmt::format("CarPool{}", level.Pools.size() + 1);
        level.Pools.push_back(scene.AddPool(name, CarTemplate(color, police)));
    }

    Object& points = scene.Add("SpawnPoints");
    Object& ends = scene.Add("EndPoints");
    for (std::size_t lane = 0; lane < kPlan.lanes.size(); ++lane) {
        const bool up = lane < kPlan.lanes.size() / 2;
        const float z = kPlan.lanes[lane];
        // Lanes 0 to 3 start at x = -28 and lanes 4 to 7 at x = 28; the end is on the other side,
        // 8% further out, at 30.24 or -30.24.
        const float start = up ? -kRoadEnd : kRoadEnd;
        SpawnPoint& point = points.AddChild("SpawnPoint", {{start, 1, z}}).Add<SpawnPoint>();
        point.direction = up ? SpawnDirection::up : SpawnDirection::down;
        level.spawnPoints.push_back(point);
        Object& end = ends.AddChild("EndPoint", {{-start * 1.08f, 1, z}});
        // A trigger 3.2 deep in a lane 4.2 wide leaves a gap of 1 to its neighbour, so a car sets
        // off its own lane's end and not the next one's.
        end.Add<BoxCollider>({.size = {2, 4, kPlan.laneWidth - 1}}).AsTrigger();
        end.Add<EndPoint>();
    }
    level.upgradeEfekt = AddStreetLights(scene, kPlan);
    return level;
}

// Two helicopters that cross at different heights and opposite ways, each over the middle of the road.
void AddHelicopters(Scene& scene) {
    // Both paths run 90 units, from 45 on one side to 45 on the other, well outside the 28 where
    // the cars come on. With 13 and 15 for heights they never meet.
    UpgradeHeli& helis = scene.Add("UpgradeHeli").Add<UpgradeHeli>();
    helis.Heli1 = HelicopterTemplate(Hex(0x2FB8B0), {.from = {-45, 13, -1}, .to = {45, 13, -1}, .dropRange = 13});
    helis.Heli2 = HelicopterTemplate(Hex(0xE8443C), {.from = {45, 15, 1}, .to = {-45, 15, 1}, .dropRange = 13});
}

}  // namespace

void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    AddStreet(scene, kPlan);
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);

    Object& busStop = scene.Add("BusStop", {{0, 0, kBusStop}});
    // Begins 40 units to the side of its stop, at the same depth, so that BringTheBus slides it
    // straight along the pavement.
    AddBusModel(scene, {{-40, 0, kBusStop}, {0, 90, 0}});
    const arena::Seats<Game> players = AddPlayers(scene, stage, busStop);
    AddTraffic(scene);
    AddHelicopters(scene);
    // The same seats go to the manager and the interface, so both speak of the same players in the
    // same order.
    scene.Add("GameManager").Add<GameManager>().Players = players;
    arena::AddGUIController<Game>(scene, stage, players, "5_RuzivIvezad").CameraTranslateObjectsParent =
        AddCameraTour(scene);
}

}  // namespace kb::RuzivIvezad
