/*
 * Builds the whole Checkers scene in code: camera and light, sounds, seats with their pawns, the
 * mover, the manager, the board and the GUI. BuildScene runs the helpers in an order set by what
 * they hand on: the canvas and border lines go to the players, the players to the manager, and the
 * manager and rim material to the GUI. The components find their parts through these references
 * and through the order of child objects, so both matter when something is added.
 */
#include <fmt/core.h>

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "core/BorderPoints.h"
#include "core/Wall.h"
#include "engine/physics/Collider.h"
#include "games/common/Stage.h"
#include "games/table/Checkers/Board.h"
#include "games/table/Checkers/GUIController.h"
#include "games/table/Checkers/GameManager.h"
#include "games/table/Checkers/LevelManager.h"
#include "games/table/Checkers/Models.h"
#include "games/table/Checkers/MovementController.h"
#include "games/table/Checkers/Pawn.h"
#include "games/table/Checkers/PlayerController.h"
#include "games/table/Checkers/SoundController.h"
#include "games/table/family/Seats.h"

namespace kb::Checkers {
namespace {

// Nearly straight down, and as far from the board as the mover takes the finger's point to be, so that the point
// lies on the board wherever the finger is.
constexpr float kCameraPitch = 82;
// Goes with MovementController::rayPointDistance, which is 27: change one and the other has to
// follow. The small rest does not matter to the height of the release point, which Release sets to
// 0.
constexpr float kCameraDistance = 26.8f;

// Slides a few squares from a middling pull, and across the board from a full one.
constexpr BodySettings kPawnBody{
    .mass = 1, .drag = 1.4f, .angularDrag = 2, .frozenRotation = {.x = true, .z = true}, .continuous = true};

Object& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = common::LookingDownAt(kZero, kCameraPitch, kCameraDistance),
                                 .camera = {.nearPlane = 5, .farPlane = 120},
                                 .daylight = {.towardSun = {-0.5f, 0.8f, -0.3f}, .shadowRadius = 30}});
    const float outer = kHalfBoard + kFrameWidth;
    common::ZoomToFit(stage.camera, common::GroundRectangle(outer, outer), {.edge = 70, .controls = 150});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::hit, "clack"},
                                                         {Clips::explode, "pop"},
                                                         {Clips::picker_tick, "tick"},
                                                         {Clips::picker_selected, "chosen"},
                                                         {Clips::throw_fx, "whoosh"},
                                                         {Clips::pull, "stretch"},
                                                         {Clips::level_up, "your-turn"},
                                                         {Clips::eliminated, "eliminated"},
                                                         {Clips::selectPlayer, "confirm"}},
                                             .music = {"picnic", "toy-box"}});
}

void AddDecoration(Scene& scene, std::string name, const LevelManagerSettings& settings) {
    Object& level = scene.Add(std::move(name));
    level.AddChild("Pieces");
    level.Add<LevelManager>(settings);
}

void AddBoardAndCloth(Scene& scene, MaterialPtr border) {
    AddBoard(scene, std::move(border));
    AddPicnic(scene);

    // Centred half its thickness down, so that its top face lies at y 0. The cloth's box below is
    // 1 thick and lowered by 0.5 for the same reason, with its top at kClothY.
    Object& solid = scene.Add("BoardCollider", {{0, -kBoardThickness / 2, 0}});
    const float outer = kHalfBoard + kFrameWidth;
    solid.Add<BoxCollider>({.size = {2 * outer, kBoardThickness, 2 * outer}}).WithSurface(0.3f, 0);
    scene.Add("ClothCollider", {{0, kClothY - 0.5f, 0}}).Add<BoxCollider>({.size = {200, 1, 200}});

    // A pawn that slips past the per-frame look is still caught on its way down.
    for (int side = 0; side < 4; ++side) {
        const Vec3 out = FromEuler({0, 90.0f * side, 0}) * kForward;
        // The box is 3 deep and its centre lies 1.5 beyond the frame, so its inner face meets the
        // frame's outer edge. The extra 6 in length reaches 3 past each end, which closes the
        // corners between neighbouring walls.
        Object& wall = scene.Add("Wall", {out * (outer + 1.5f) + Vec3{0, kClothY / 2, 0}, {0, 90.0f * side, 0}});
        wall.layer = kIgnoreCastsLayer;
        wall.Add<BoxCollider>({.size = {2 * outer + 6, 3, 3}}).AsTrigger();
        // Pawn::OnTriggerStay looks for this component, and ignores a trigger that lacks it.
        wall.Add<Wall>();
    }

    AddDecoration(scene, "Squares",
                  {.createTiles = true,
                   .tilePref = BoardSquare(kSquare),
                   .colCount = kSquaresPerSide,
                   .rowCount = kSquaresPerSide});
    // Wider than the widest screen. The pieces lie 5 apart around the middle, one more of them towards -x and -z.
    AddDecoration(scene, "Cloth", {.createRocks = true, .rockPrefs = ClothPatches(), .colCount = 12, .rowCount = 12});
}

void AddPawns(PlayerController& player, BorderPoints& borders) {
    const int seat = player.index;
    const PawnMeshes meshes = MakePawnMeshes(seat);
    for (int number = 0; number < kPawnsPerSeat; ++number) {
        // The number in the name keeps the paths of a seat's pawns apart. Pawn::WinKey builds its
        // store key from the path, so two pawns of one name would share a key.
        Object& object = player.object().AddChild(fmt::format("Pawn{}", number + 1), {StartOf(seat, number)});
        object.Add<RigidBody>(kPawnBody);
        object.Add<CylinderCollider>({.radius = kPawnRadius, .height = kPawnHeight}).WithSurface(0.3f, 0.55f);
        AddPawnLooks(object, seat, meshes);
        // Pawn::OnWake takes up the rigid body and the looks at child 0, so both have to be in
        // place first. The trail is only added when the pawn starts, and so comes after the looks.
        object.Add<Pawn>({.borders = borders, .trail = PawnTrail(seat)});
    }
    // The effects come after the pawns, because PlayerController::OnStart expects the pawns to be
    // the first children.
    player.dustGO = art::AddDust(player.object(), {.scale = 0.45f}).object();
    player.pawnDestroyPfx = art::AddPoof(player.object(), {.scale = 0.6f, .color = art::kSeats.at(seat).color});
    // Hung on the poof, so that the sparkle moves along when SetScore places the poof where a pawn
    // was lost.
    art::AddSparkle(player.pawnDestroyPfx->object(), {.scale = 0.6f});
}

table::Seats<Game> AddPlayers(Scene& scene, Object& canvas, BorderPoints& borders) {
    const table::Seats<Game> players = table::AddSeats<Game>(scene, canvas, {}, table::CornerStyle::WithScore);
    for (const Ref<PlayerController>& player : players) {
        // The celebration tells the winner by colour.
        player->name = art::kSeats.at(player->index).colorName;
        player->puanBlop = player->scoreText->object().Parent()->Add<Animator>(ScorePulse());
        AddPawns(*player, borders);
    }
    return players;
}

void AddMover(Scene& scene) {
    MovementController& mover = scene.Add("MovementController").Add<MovementController>();
    // The mover uses the indicator without a null check from the first selection on, so it has to
    // be set here.
    mover.indicator = table::AddAimIndicator(scene, 1, {.bands = {{6.6f, 8.6f, 10}}, .turnRate = 20});
}

void AddConfetti(Scene& scene, GUIController& gui) {
    Object& party = scene.Add("Confetti");
    gui.confettiParent = party;
    for (const float side : {-1.0f, 1.0f}) {
        art::AddConfetti(party, {.scale = 1.6f, .position = {side * (kHalfBoard + 3), 0, -3}});
        art::AddConfetti(party, {.scale = 1.6f, .position = {side * (kHalfBoard + 3), 0, 5}});
    }
    art::AddConfettiRain(party, {.scale = 1.2f, .position = {0, 0, 0}});
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    // The lines enclose the squares only. A pawn whose origin slides onto the frame is already
    // lost, although the board's collider, which includes the frame, still carries it.
    BorderPoints& borders = AddBorders(scene, {.halfWidth = kHalfBoard, .halfDepth = kHalfBoard});
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlCheckers);
    const table::Seats<Game> players = AddPlayers(scene, canvas, borders);
    AddMover(scene);
    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = players;
    // Has to match the number of pawns that AddPawns makes, since each player starts its count
    // from it. A larger number would keep the count from reaching 0 when the last pawn is lost,
    // and a smaller one would leave pawns out of the player's list.
    manager.totalPlayerPawnCount = kPawnsPerSeat;
    // The rim and the GUI share this one material, so a colour that is set through gui.BorderColor
    // shows on the board.
    const MaterialPtr border = MakeMaterial({.name = "BorderColor", .color = GUIController::kBorderAtRest});
    AddBoardAndCloth(scene, border);

    GUIController& gui = table::AddTurnGUIController<Game>(
        scene, canvas, "13_Checkers", manager,
        {.roulette = {.mostTicks = 12, .litScale = 1}, .chosenClip = Clips::selectPlayer});
    gui.BorderColor = border;
    AddConfetti(scene, gui);
}

}  // namespace kb::Checkers
