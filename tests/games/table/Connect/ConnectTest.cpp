/*
 * Plays whole matches of the four-in-a-row game and checks lines, draws, taps, turn order and
 * pausing. Board states are built by Drop, which places a puck directly for a chosen seat, while
 * the touch tests go through the camera and simulated fingers. Either way a puck needs time to
 * land before the next one. The number of full columns is kept in the store, so it can outlast a
 * match, and two tests write it themselves.
 */
#include "engine/input/Input.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "games/table/Connect/Board.h"
#include "games/table/Connect/ColliderColumn.h"
#include "games/table/Connect/GUIController.h"
#include "games/table/Connect/GameManager.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/PlayerController.h"
#include "games/table/Connect/Puck.h"
#include "games/table/Connect/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::Connect {
namespace {

class FourInARow : public GameTest {
protected:
    // Past the roulette, with the first turn given.
    void Start(int players) {
        Launch(19, players);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->hasFirstTurnBegun; }));
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static Board& TheBoard() { return *Manager().board; }
    static ColliderColumn& Column(int column) { return *TheBoard().cols.at(column); }
    static int Current() { return Manager().currentPlayer->index; }

    // Drops a puck of the seat straight into the column, as a tap would, and lets it land.
    void Drop(int seat, int column) {
        ColliderColumn& target = Column(column);
        // The puck is placed for the given seat whoever's turn it is, which lets a test build a
        // position freely. The wait after it is needed so that the puck has landed before the next
        // drop or check.
        target.PlaceAPuck(*Manager().Players.at(seat), target.transform().Position());
        RunFor(0.35f);
    }

    // Columns from the left, listed from the bottom up.
    void Fill(int column, std::initializer_list<int> seats) {
        for (const int seat : seats) Drop(seat, column);
    }

    static Vec2 ScreenOf(int column) {
        // The point lies on the front panel at the height of row 2; the column is what the tests
        // choose by it.
        return Vec2(Camera::Main()->WorldToScreen({ColumnX(column), RowY(2), kFrontPanelZ}));
    }
    void Tap(int column) {
        input::PointerDown(1, ScreenOf(column));
        RunFrames(2);
        input::PointerUp(1);
        // The wait after the release covers the fall, so a following tap is not refused because a
        // puck is still dropping.
        RunFor(0.4f);
    }
};

// Each case lays pucks down column by column, then drops the last one.
TEST_F(FourInARow, OnlyFourInAnUnbrokenLineThroughTheNewPuckWin) {
    // In the rising diagonal, for example, seat 0 holds row 0 of column 0, row 1 of column 1 and
    // row 2 of column 2. Column 3 has three pucks of seat 1, so the last puck lands in row 3 and
    // completes the line.
    const struct {
        const char* line;
        std::vector<std::vector<int>> columns;  // From the left, each from the bottom up.
        int lastColumn;
        bool wins;
    } cases[] = {
        {"across, with room at both ends", {{}, {0}, {0}, {}, {0}}, 3, true},
        {"up, on three of its own", {{}, {}, {0, 0, 0}}, 2, true},
        {"up, with another's puck between", {{}, {}, {0, 1, 0, 0}}, 2, false},
        {"the rising diagonal", {{0}, {1, 0}, {1, 1, 0}, {1, 1, 1}}, 3, true},
        {"the falling diagonal", {{1, 1, 1}, {1, 1, 0}, {1, 0}, {0}}, 0, true},
        {"a diagonal with a gap", {{0}, {1, 0}, {1, 1, 1}, {1, 1, 1}}, 3, false},
        {"three apart from it by an empty hole", {{0}, {0}, {0}, {}, {}}, 4, false},
        {"three apart from it by another's puck", {{0}, {0}, {0}, {1}, {}}, 4, false},
    };
    for (const auto& [line, columns, lastColumn, wins] : cases) {
        Start(2);
        for (int column = 0; column < std::ssize(columns); ++column) {
            for (const int seat : columns[column]) Drop(seat, column);
        }
        // No line may exist before the last drop, or the case would prove nothing about that puck.
        ASSERT_FALSE(Winners().has_value()) << line;
        Drop(0, lastColumn);
        EXPECT_EQ(Winners().has_value(), wins) << line;
        if (wins) {
            EXPECT_EQ(*Winners(), std::vector<int>{1}) << line;
            EXPECT_EQ(Manager().GetStatus(), GameStatus::End) << line;
        }
        ReturnToMenu();
    }
}

TEST_F(FourInARow, ALineOfFiveBlinksTheFirstThreeMetAndTheNewPuck) {
    Start(2);
    // Column 2 is left open between two pairs, so the last puck joins them into a row of five.
    for (const int column : {0, 1, 3, 4}) Drop(0, column);
    TakeSounds();
    Drop(0, 2);
    const std::vector<Ref<Puck>>& line = TheBoard().matches;
    // Only four of the five are kept: those in columns 0, 1 and 3 as they are met from the left,
    // then the new puck at the end. The one in column 4 is left out.
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0]->column->Index(), 0);
    EXPECT_EQ(line[1]->column->Index(), 1);
    EXPECT_EQ(line[2]->column->Index(), 3);
    EXPECT_EQ(line.back()->column->Index(), 2);
    EXPECT_GT(TheBoard().winningLine->ChildCount(), 0) << "the line stays drawn";

    RunFor(2.2f);
    EXPECT_EQ(TimesHeard("picker_selected"), 21);
    for (const Ref<Puck>& puck : line) EXPECT_EQ(puck->mesh->material->color, puck->defColor);
    EXPECT_TRUE(RunUntilOver(1));
    EXPECT_EQ(TimesHeard("cheer"), 1);
}

TEST_F(FourInARow, AFullBoardWithoutALineIsADrawAndTheNextMatchCountsAfresh) {
    Start(2);
    // Pairs up each column, the other way round in the next: no line of four anywhere.
    for (int column = 0; column < kColumns; ++column) {
        // Column 0 is filled 0, 0, 1, 1, 0, 0 from the bottom and column 1 the opposite way, so no
        // colour runs longer than two up or across.
        for (int row = 0; row < kRows; ++row) Drop((row / 2 + column) % 2, column);
    }
    RunFor(0.3f);
    // A draw is a result with an empty list of winners, unlike a match still going on, which has
    // no result at all.
    ASSERT_EQ(Winners(), std::vector<int>{});
    EXPECT_EQ(Manager().GetStatus(), GameStatus::End);
    const Object& label = *scene().FindByName("DrawYazisi");
    EXPECT_TRUE(Near(label.LocalScale(), kOne));
    RunFor(1);
    EXPECT_TRUE(Near(label.LocalScale(), kZero));
    EXPECT_FALSE(playtest::ShowsEndPanel());
    EXPECT_TRUE(RunUntilOver(1.2f));

    PressBack();
    RunFrames(2);
    EXPECT_EQ(Manager().GetStatus(), GameStatus::End) << "the back key does nothing once it is over";

    ReturnToMenu();
    // A count of 5 is left in the store before the match starts. Two columns filled afterwards
    // must give 2 and not 7, so the start has to reset it.
    store::SetInt(kFullColumnsKey, 5);
    Start(2);
    for (int column = 0; column < 2; ++column) Fill(column, {0, 1, 0, 1, 0, 1});
    EXPECT_EQ(store::GetInt(kFullColumnsKey), 2);
    EXPECT_NE(Manager().GetStatus(), GameStatus::End);
}

TEST_F(FourInARow, AWinningPuckThatFillsTheBoardIsAWin) {
    Start(2);
    // Five pucks leave one place free, with three of seat 0 on top. The next puck of seat 0 both
    // fills the column and makes four upwards.
    Fill(6, {1, 1, 0, 0, 0});
    store::SetInt(kFullColumnsKey, kColumns - 1);  // As if the other six were full.
    Drop(0, 6);
    RunFrames(2);
    EXPECT_EQ(Winners(), std::vector<int>{1});
    EXPECT_EQ(store::GetInt(kFullColumnsKey), 0);
    EXPECT_TRUE(Near(scene().FindByName("DrawYazisi")->LocalScale(), kZero)) << "no draw label";
}

TEST_F(FourInARow, ATapDropsOnePuckForItsTouchAndHandsTheTurnOn) {
    Start(2);
    const int first = Current();
    input::PointerDown(1, ScreenOf(5));
    RunFrames(3);
    // The finger is still down here, so the turn does not wait for the release or for the puck to
    // land.
    EXPECT_EQ(Current(), 1 - first) << "the turn passes at the tap";
    RunFor(0.5f);
    // The held finger slides to another column after the first puck has landed; a new drop would
    // need a new touch.
    input::PointerMove(1, ScreenOf(2));
    RunFor(0.5f);
    EXPECT_EQ(Column(2).PuckPlacedCount, 0) << "a finger held down drops nothing more";
    input::PointerUp(1);
    RunFrames(2);
    EXPECT_EQ(Column(5).PuckPlacedCount, 1);
    EXPECT_EQ(TheBoard().PuckAt(5, 0)->type, first);
    EXPECT_EQ(TimesHeard("put_puck"), 1);
    EXPECT_EQ(TimesHeard("on_place_puck"), 1);

    Tap(5);
    EXPECT_EQ(TheBoard().PuckAt(5, 1)->type, 1 - first);
    EXPECT_EQ(Current(), first) << "two players take turns";
    EXPECT_FALSE(Manager().Players.at(2)->object().IsActive());
}

TEST_F(FourInARow, NoTapCountsWhileAPuckDropsNorWithTwoFingersNorOnAFullColumn) {
    Start(2);
    input::PointerDown(1, ScreenOf(3));
    RunFrames(2);
    input::PointerUp(1);
    // One frame is too short for the puck to land, so the next press comes while it is still
    // falling.
    RunFrames(1);
    input::PointerDown(1, ScreenOf(4));
    RunFrames(2);
    input::PointerUp(1);
    RunFor(0.5f);
    EXPECT_EQ(Column(4).PuckPlacedCount, 0) << "while a puck drops";

    // Both fingers go down before a frame runs, so the game does not get to see a single one.
    input::PointerDown(1, ScreenOf(4));
    input::PointerDown(2, ScreenOf(4));
    RunFrames(3);
    input::PointerUp(2);
    input::PointerUp(1);
    RunFor(0.5f);
    EXPECT_EQ(Column(4).PuckPlacedCount, 0) << "two fingers";

    Fill(6, {0, 1, 0, 1, 0, 1});
    // The seat is read after the column is filled, so that the comparison covers the tap alone.
    const int before = Current();
    Tap(6);
    EXPECT_EQ(Current(), before) << "a full column keeps the turn";
}

TEST_F(FourInARow, NoTapCountsBeforeTheRouletteHasChosen) {
    Launch(19, 3);
    RunFor(0.5f);
    // The test is worth something only while the roulette still runs, so this is made sure before
    // the press.
    ASSERT_EQ(Manager().GetStatus(), GameStatus::Start);
    input::PointerDown(1, ScreenOf(3));
    RunFrames(2);
    input::PointerUp(1);
    RunFrames(2);
    EXPECT_EQ(Column(3).PuckPlacedCount, 0);
    ASSERT_TRUE(RunUntil([] { return Manager().hasFirstTurnBegun; }));
    EXPECT_EQ(Manager().GetStatus(), GameStatus::Play);
    EXPECT_TRUE(Manager().currentPlayer->buttonLight->IsActive());
}

TEST_F(FourInARow, PausingLeavesTheMusicAlone) {
    Start(2);
    RunFor(1.5f);
    const float music = SoundController::Instance()->MusicSource->volume;
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Manager().GetStatus(), GameStatus::Pause);
    // The volume during the pause must equal the one read just before it, and a second press of
    // the back key resumes play.
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, music);
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Manager().GetStatus(), GameStatus::Play);
    EXPECT_EQ(TimesHeard("fight"), 0);
}

}  // namespace
}  // namespace kb::Connect
