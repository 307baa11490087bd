/*
 * Builds the whole match scene in code. BuildScene sets up the stage, walls, sounds, input and
 * borders, then the four players with their labels, effects and rock starts, then the floor, the
 * manager, the pickups' controller and the GUI. The helpers for the stage, sounds, players and
 * clock return what they made, and BuildScene hands it on, so an object must be built before the
 * one that receives it. Floor, walls, borders and seats are all placed from kFloorCentre and move
 * together.
 */
#include <cmath>

#include "art/effects/Bursts.h"
#include "art/effects/Streams.h"
#include "art/effects/Tracks.h"
#include "art/ui/SeatWidgets.h"
#include "art/ui/Widgets.h"
#include "core/BorderPoints.h"
#include "core/Wall.h"
#include "engine/physics/Collider.h"
#include "games/arena/VezazAde/GUIController.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/LevelManager.h"
#include "games/arena/VezazAde/Models.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/PlayerMovementController.h"
#include "games/arena/VezazAde/PlayerPhysicsController.h"
#include "games/arena/VezazAde/PlayerUpgradeController.h"
#include "games/arena/VezazAde/SoundController.h"
#include "games/arena/VezazAde/Tile.h"
#include "games/arena/VezazAde/UpgradeController.h"
#include "games/arena/family/Cast.h"
#include "games/arena/family/Seats.h"

namespace kb::VezazAde {
namespace {

using namespace art;

// Twelve tiles by seven. A character is about 4 tall and 2.6 across, so it stands on one tile or two.
constexpr int kColumns = 12;
constexpr int kRows = 7;
// Half the floor's size, 6 tiles by 3.5, measured from its centre; walls, borders and seats are
// placed from it.
constexpr Vec2 kFloorHalf{kColumns * kTileSize / 2, kRows* kTileSize / 2};
constexpr float kCharacterScale = 2;
constexpr Color kFloorColor = Hex(0xE9E2F5);
constexpr float kPlayTime = 45;

// The camera stands high over the origin and looks down at the floor's middle.
constexpr float kCameraHeight = 32;
constexpr float kCameraPitch = 66;
// Where the camera's line of sight meets the ground: 32 / tan(66°) is about 14.2, so the floor's
// middle lies that far ahead of the origin. Changing the height or the pitch moves the whole arena
// with it.
const Vec3 kFloorCentre{0, 0, kCameraHeight / std::tan(Radians(kCameraPitch))};

common::Stage AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = {{0, kCameraHeight, 0}, {kCameraPitch, 0, 0}},
                                 .camera = {.skyTop = Hex(0xF6E7D0), .skyBottom = Hex(0xF6E7D0)},
                                 .daylight = {.shadowRadius = 34}});
    common::ZoomToFit(stage.camera, common::GroundRectangle(kFloorHalf.x + 1.6f, kFloorHalf.y + 1.6f, kFloorCentre),
                      {.edge = 20, .controls = 125});
    return stage;
}

// Gives every value of Clips a sound. The sixteen step clips share four sounds, and each seat
// starts one further: the first seat has steps 1, 2, 3, 4 and the second 2, 3, 4, 1.
SoundController& AddSounds(Scene& scene) {
    SoundController& sound = arena::AddSoundController<Game>(
        scene,
        {.effects = {{Clips::start, "pause"},         {Clips::snowHit, "bonk"},     {Clips::foot, "step-1"},
                     {Clips::victory, "victory"},     {Clips::fight, "fight"},      {Clips::pop, "pop"},
                     {Clips::timer, "clock-loop"},    {Clips::sleepBomb, "whoosh"}, {Clips::ScoreSquareBonus, "bonus"},
                     {Clips::stepP1, "step-1"},       {Clips::stepP1S2, "step-2"},  {Clips::stepP1S3, "step-3"},
                     {Clips::stepP1S4, "step-4"},     {Clips::stepP2, "step-2"},    {Clips::stepP2S2, "step-3"},
                     {Clips::stepP2P3, "step-4"},     {Clips::stepP2P4, "step-1"},  {Clips::stepP3, "step-3"},
                     {Clips::stepP3S1, "step-4"},     {Clips::stepP3S2, "step-1"},  {Clips::stepP3S3, "step-2"},
                     {Clips::stepP4, "step-4"},       {Clips::stepP4S1, "step-1"},  {Clips::stepP4S2, "step-2"},
                     {Clips::stepP4S3, "step-3"},     {Clips::scoreCount, "coin"},  {Clips::eliminated, "eliminated"},
                     {Clips::gasExplode, "gas-burst"}},
         .music = {"toy-box", "picnic", "star-run"},
         .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
    // The looping clock has a source of its own, which BuildScene hands to the manager as
    // `anases`.
    sound.TimeSound = sound.object()
                          .AddChild("TimeSound")
                          .Add<AudioSource>({.clip = Sound("clock-loop", "timer"), .volume = 0.25f, .loop = true});
    sound.sleepSource = sound.object().AddChild("SleepSource").Add<AudioSource>();
    return sound;
}

// At the stage's rim, where rocks vanish.
void AddWalls(Scene& scene) {
    Object& walls = scene.Add("Walls", {kFloorCentre});
    constexpr float kThickness = 1;
    for (const float side : {-1.0f, 1.0f}) {
        // A wall's inner face is 0.8 outside the floor and its outer face 1.8. Its length adds 2
        // at each end, past the 1.8 of its neighbours, so the corners have no gap for a rock. In
        // height it spans -0.5 to 2.5.
        const std::pair<Vec3, Vec3> sides[] = {
            {{side * (kFloorHalf.x + 0.8f + kThickness / 2), 1, 0}, {kThickness, 3, kFloorHalf.y * 2 + 4}},
            {{0, 1, side * (kFloorHalf.y + 0.8f + kThickness / 2)}, {kFloorHalf.x * 2 + 4, 3, kThickness}}};
        for (const auto& [centre, size] : sides) {
            Object& wall = walls.AddChild("Wall", {centre});
            wall.Add<BoxCollider>({.size = size});
            // Rock looks for this component on what it touches and destroys itself when it finds
            // it.
            wall.Add<Wall>();
        }
    }
}

// The floor shares its parent with the manager, and its tiles are its only children.
LevelManager& AddFloor(Object& arena) {
    Object& floor = arena.AddChild("Floor", {kFloorCentre});
    LevelManager& level = floor.Add<LevelManager>();
    const MeshPtr slab = TileMesh();
    PerSeat<MeshPtr> marks;
    for (int seat = 0; seat < kSeatCount; ++seat) marks[seat] = TileMarkMesh(seat);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Centred on the floor: columns run from -5.5 to 5.5 tiles and rows from -3 to 3.
            const Vec3 at{(column - (kColumns - 1) / 2.0f) * kTileSize, 0, (row - (kRows - 1) / 2.0f) * kTileSize};
            Object& object = floor.AddChild(fmt::format("Tile{}", floor.ChildCount() + 1), {at});
            // Tile tints the material of its renderer, so each tile gets its own; with a shared
            // one, painting a tile would colour the whole floor.
            object.Add<MeshRenderer>({.mesh = slab, .material = MakeMaterial({.color = kFloorColor})});
            // Apart from its neighbours, so that only characters touch it.
            object.Add<BoxCollider>({.size = {kTileSize - 0.1f, 0.8f, kTileSize - 0.1f}}).AsTrigger();
            Tile& tile = object.Add<Tile>();
            for (int seat = 0; seat < kSeatCount; ++seat) {
                Object& mark = AddModel(object, "Mark", marks[seat]);
                // Hidden until Paint shows the mark whose place in `marks` equals the owner's
                // index.
                mark.SetActive(false);
                tile.marks[seat] = mark;
            }
        }
    }
    return level;
}

// The eight points round a character that its rocks start from.
Object& AddRockStarts(Object& slot) {
    Object& starts = slot.AddChild("RockStarts");
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees at a distance of 2.2, starting straight ahead, so Start3 is a
        // quarter turn round. OctoFireRoutine pushes each rock from the player's position toward
        // its point, so an even ring gives an even burst.
        const Vec3 out = AngleAxis(i * 45.0f, kUp) * kForward * 2.2f;
        starts.AddChild(fmt::format("Start{}", i + 1), {{out.x, 1.2f, out.z}});
    }
    return starts;
}

arena::Seats<Game> AddPlayers(Scene& scene, Object& canvas, BorderPoints& borders) {
    // The labels lie under the controls, so they come first.
    PerSeat<Ref<ui::Text>> labels;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        labels[seat] = AddScoreLabel(canvas, seat);
        labels[seat]->transform().SetLocalScale(0.8f);
    }
    PerSeat<Pose> poses = common::CornerPoses(kFloorHalf.x - 4.5f, kFloorHalf.y - 3);
    // CornerPoses gets no centre, so its poses are shifted onto the floor here.
    for (Pose& pose : poses) pose.position += kFloorCentre;
    const arena::Seats<Game> players = arena::AddSeats<Game>(scene, canvas, borders, poses);

    // One row for a seat, picked by the player's index, with its clips in the order stepClip to
    // stepClip4.
    constexpr Clips kSteps[kSeatCount][4] = {{Clips::stepP1, Clips::stepP1S2, Clips::stepP1S3, Clips::stepP1S4},
                                             {Clips::stepP2, Clips::stepP2S2, Clips::stepP2P3, Clips::stepP2P4},
                                             {Clips::stepP3, Clips::stepP3S1, Clips::stepP3S2, Clips::stepP3S3},
                                             {Clips::stepP4, Clips::stepP4S1, Clips::stepP4S2, Clips::stepP4S3}};
    const ControllerPtr cast = CastController();
    for (const Ref<PlayerController>& player : players) {
        const int seat = player->index;
        Object& slot = player->object();
        arena::DressSlot<Game>(*player, {.scale = kCharacterScale, .controller = cast});
        slot.Add<AudioSource>();
        player->scoreText = labels[seat];
        // At 2.55 * 2 = 5.1, the crown is above a character about 4 tall; the stun stars sit
        // lower, at 4.2.
        player->crown = AddCrown(slot, 2.55f * kCharacterScale);
        player->stepClip = kSteps[seat][0];
        player->stepClip2 = kSteps[seat][1];
        player->stepClip3 = kSteps[seat][2];
        player->stepClip4 = kSteps[seat][3];

        ParticleSystem& prints = AddFootprints(slot, {.color = kSeats[seat].shade});
        // Move writes to `footsteps` without a check, so every player must get one.
        player->pMovement->footsteps = prints.object().Add<PlayerFootsteps1>();

        PlayerPhysicsController& physics = *player->pPhysics;
        physics.crashFX = AddHitStar(slot, {.scale = 1.2f});
        physics.stunFX = AddStunStars(slot, {.scale = 1.2f, .position = {0, 2.1f * kCharacterScale, 0}});
        physics.poofFX = AddPoof(slot, {.scale = 0.9f, .color = kSeats[seat].color});

        // On the slot itself, since its OnStart looks for the PlayerController on the same object.
        PlayerUpgradeController& upgrade = slot.Add<PlayerUpgradeController>();
        upgrade.BulletPref = RockTemplate();
        upgrade.bSpawnPositionObjOcto = AddRockStarts(slot);
        upgrade.AddUpgradeTextPref = FloatingTextTemplate();
        // An object of the scene and not of the slot: it is set at the label's spot when the
        // points take off and must still be there 1 s later, however the player has moved.
        Object& sparkle = scene.Add(fmt::format("PointsSparkle{}", seat + 1));
        upgrade.AddUpgradeTextPFX = AddSparkle(sparkle, {.scale = 1.4f, .color = kSeats[seat].color});
    }
    return players;
}

// The clock's parts as BuildScene shares them out: the card goes to the GUI, the face to the
// manager and the text to both.
struct Clock {
    Ref<Object> card;  // The background that shows while the match runs.
    Ref<Object> face;  // The one behind the number.
    Ref<ui::Text> text;
};

Clock AddClock(Object& canvas) {
    // Between the two near seats, clear of the menu button at the top.
    Object& card = AddCard(canvas, "Clock", {.position = {0, 78}, .size = {190, 124}, .anchor = ui::anchor::kBottom});
    ui::Image& face = AddShape(card, "ClockFace", {0, 0}, {160, 96}, {.cornerRadius = 40});
    face.color = kInk;
    ui::Text& text = AddTitle(card, "", {.size = 78, .width = 160});
    card.SetActive(false);
    face.object().SetActive(false);
    return {card, face.object(), text};
}

}  // namespace

void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    AddStudio(scene, kFloorHalf, kFloorCentre);
    AddWalls(scene);

    SoundController& sound = AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    // One unit inside the floor's edge. UpgradeController uses these borders as well: it finds
    // them in the scene and spawns pickups between them.
    BorderPoints& borders =
        AddBorders(scene, {.halfWidth = kFloorHalf.x - 1, .halfDepth = kFloorHalf.y - 1, .centre = kFloorCentre});
    const arena::Seats<Game> players = AddPlayers(scene, stage.canvas, borders);
    const Clock clock = AddClock(stage.canvas);

    Object& arena = scene.Add("Arena");
    AddFloor(arena);
    GameManager& manager = arena.AddChild("GameManager").Add<GameManager>();
    manager.Players = players;
    manager.playTime = kPlayTime;
    manager.defTileColor = kFloorColor;
    manager.anases = sound.TimeSound;
    manager.timerText = clock.text;
    manager.timerArkaplan = clock.face;

    UpgradeController& upgrades = scene.Add("UpgradeController").Add<UpgradeController>();
    // The order matters: UpgradeController's first timer spawns item 0, the banking pickup, and
    // its second spawns item 1, the burst.
    upgrades.UpgradesPrefList = {BankingPickupTemplate(), BurstPickupTemplate()};

    GUIController& gui = arena::AddGUIController<Game>(scene, stage, players, "12_VezazAde");
    gui.timerText = clock.text;
    gui.Arkaplan = clock.card;
    gui.player1 = players[0]->object();
    gui.player2 = players[1]->object();
    gui.player3 = players[2]->object();
    gui.player4 = players[3]->object();
    manager.gui = gui;
}

}  // namespace kb::VezazAde
