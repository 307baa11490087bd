/*
 * Assembles the game and joins its parts by references. The board's models are only for the eye;
 * the colliders and slots that the rules work with are objects of their own, placed by the same
 * measurements from Grid.h. BuildScene runs the steps in order, since later ones take what earlier
 * ones return: the canvas, the board, the players and the manager.
 */
#include <fmt/core.h>

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "games/common/Stage.h"
#include "games/table/Connect/Board.h"
#include "games/table/Connect/ColliderColumn.h"
#include "games/table/Connect/GUIController.h"
#include "games/table/Connect/GameManager.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/Models.h"
#include "games/table/Connect/MovementController.h"
#include "games/table/Connect/PlayerController.h"
#include "games/table/Connect/Puck.h"
#include "games/table/Connect/SoundController.h"
#include "games/table/family/Seats.h"

namespace kb::Connect {
namespace {

// Square on to the board and a little above its middle, so that the drop and the top row read, and the board is
// level on the screen for everyone round it.
constexpr Vec3 kLookAt{0, 4.7f, 0};
constexpr float kCameraPitch = 7;
constexpr float kCameraDistance = 26;

// The board from its feet to a falling puck, for the zoom.
std::vector<Vec3> BoardOutline() {
    // The outline reaches 5.15 to each side and, with the puck's radius and a margin over the
    // spawn height, 8.5 + 0.5 + 0.2 = 9.2 up.
    const float x = kHalfWidth + 0.5f, z = kFrontPanelZ;
    return {
        {-x, 0, z}, {x, 0, z}, {x, kSpawnHeight + kPuckRadius + 0.2f, z}, {-x, kSpawnHeight + kPuckRadius + 0.2f, z}};
}

Object& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = common::LookingDownAt(kLookAt, kCameraPitch, kCameraDistance),
                                 .camera = {.nearPlane = 5, .farPlane = 90},
                                 .daylight = {.towardSun = {-0.45f, 0.75f, -0.5f}, .shadowRadius = 24}});
    // The name of the player in turn stands under the board.
    common::ZoomToFit(stage.camera, BoardOutline(), {.edge = 95, .controls = 150});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::picker_tick, "tick"},
                                                         {Clips::picker_selected, "chosen"},
                                                         {Clips::put_puck, "pop"},
                                                         {Clips::on_place_puck, "piece-land"},
                                                         {Clips::confetti_pop, "confetti"},
                                                         {Clips::selectPlayer, "confirm"}},
                                             .music = {"toy-box", "barn-dance"},
                                             .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

Template PuckTemplate(int seat) {
    // The mesh is built once and captured, so the pucks of a seat share it, while each gets its
    // own material and Puck. The name counts from 1, the type from 0.
    return {fmt::format("Puck{}", seat + 1), [seat, mesh = BuildPuck(seat)](Object& puck) {
                AddPuckModel(puck, seat, mesh);
                puck.Add<Puck>().type = seat;
            }};
}

table::Seats<Game> AddPlayers(Scene& scene, Object& canvas) {
    const table::Seats<Game> players = table::AddSeats<Game>(scene, canvas, {}, table::CornerStyle::BadgeOnly);
    // The player's index becomes the type of its pucks here, which is how GetChipOwnerPlayer gets
    // from a puck to the winner.
    for (const Ref<PlayerController>& player : players) player->puckPref = PuckTemplate(player->index);
    return players;
}

// Each column's collider reaches from the tray to above a falling puck, so a tap anywhere on it counts.
Board& AddColumns(Scene& scene) {
    Object& object = scene.Add("Board");
    Board& board = object.Add<Board>();
    const float bottom = kBoardBottom, top = kSpawnHeight + kPuckRadius;
    // Between 0.05 and 9.0 the middle is 4.525; the column's object stands there, with the
    // collider centred on it.
    const float middle = (bottom + top) / 2;
    // Holds nothing but columns, because a column's index is its place among its siblings; the
    // dust hangs on the board's object instead.
    Object& parent = object.AddChild("Columns");
    for (int index = 0; index < kColumns; ++index) {
        Object& column = parent.AddChild(fmt::format("Column{}", index + 1), {{ColumnX(index), middle, kPuckZ}});
        column.Add<BoxCollider>({.size = {kCell, top - bottom, 1.2f}});
        ColliderColumn& rules = column.Add<ColliderColumn>();
        rules.board = board;
        rules.spawnHeight = kSpawnHeight;
        // The slots are the column's only children and go in from the bottom, as the drop and
        // PuckAt both take a child's number for its row. Their heights are relative to the column:
        // the lowest is at 1.1 - 4.525 = -3.425.
        for (int row = 0; row < kRows; ++row)
            column.AddChild(fmt::format("Slot{}", row + 1), {{0, RowY(row) - middle, 0}});
        // Pushed in the order of the index, so that the place in cols and the column's Index()
        // agree.
        board.cols.push_back(rules);
    }
    board.dustPFX = art::AddDust(object, {.scale = 0.35f});
    board.winningLine = scene.Add("WinningLine");
    return board;
}

Object& AddConfetti(Scene& scene) {
    Object& party = scene.Add("Confetti");
    for (const float side : {-1.0f, 1.0f}) {
        art::AddConfetti(party, {.scale = 1.4f, .position = {side * (kHalfWidth + 2), 0.5f, -2}, .playOnWake = true});
    }
    art::AddConfettiRain(party, {.scale = 1.1f, .position = {0, kBoardTop + 3, -1}, .playOnWake = true});
    // The effects play on waking, so the party stays inactive until PlayConfettiFX switches it on.
    party.SetActive(false);
    return party;
}

ui::Text& AddTurnText(Object& canvas) {
    Object& place = ui::AddElement(canvas, "TurnText", {0, 58}, {.size = {600, 80}, .anchor = ui::anchor::kBottom});
    // Empty until SetTurn has a name written into it.
    ui::Text& text = art::AddTitle(place, "", {.size = 56, .width = 560});
    return text;
}

Object& AddDrawLabel(Object& canvas) {
    Object& card =
        art::AddCard(canvas, "DrawYazisi", {.position = {0, 60}, .size = {520, 170}, .skin = art::kOrangeSkin});
    art::AddTitle(card, "DRAW!", {.position = {0, 4}, .size = 96, .width = 460});
    // Hidden by its size and not switched off; DrawRoutine scales it up.
    card.SetLocalScale(0);
    return card;
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    AddBoard(scene);
    AddPlayroom(scene);
    Board& board = AddColumns(scene);
    const table::Seats<Game> players = AddPlayers(scene, canvas);
    MovementController& mover = scene.Add("MovementController").Add<MovementController>();

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = players;
    manager.board = board;
    manager.movement = mover;
    manager.ConfettiParent = AddConfetti(scene);

    ui::Text& turnText = AddTurnText(canvas);
    Object& drawLabel = AddDrawLabel(canvas);
    GUIController& gui = table::AddTurnGUIController<Game>(
        scene, canvas, "19_Connect", manager,
        {.tickVolume = 0.75f, .chosenClip = Clips::selectPlayer, .chosenVolume = 0.2f});
    gui.openingClip = Clips::picker_tick;
    gui.turnText = turnText;
    gui.DrawYazisi = drawLabel;
    // The manager and the GUI need each other. The GUI is made with the manager, so the way back
    // can be set only now.
    manager.gui = gui;
}

}  // namespace kb::Connect
