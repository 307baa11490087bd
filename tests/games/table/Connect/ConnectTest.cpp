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
        target.PlaceAPuck(*Manager().Players.at(seat), target.transform().Position());
        RunFor(0.35f);
    }

    // Columns from the left, listed from the bottom up.
    void Fill(int column, std::initializer_list<int> seats) {
        for (const int seat : seats) Drop(seat, column);
    }

    static Vec2 ScreenOf(int column) {
        return Vec2(Camera::Main()->WorldToScreen({ColumnX(column), RowY(2), kFrontPanelZ}));
    }
    void Tap(int column) {
        input::PointerDown(1, ScreenOf(column));
        RunFrames(2);
        input::PointerUp(1);
        RunFor(0.4f);
    }
};

TEST_F(FourInARow, AcrossWithRoomAtBothEndsWins) {
    Start(2);
    Fill(1, {0});
    Fill(2, {0});
    Fill(4, {0});
    EXPECT_FALSE(Winners().has_value());
    Fill(3, {0});
    EXPECT_EQ(Winners(), std::vector<int>{1});
    EXPECT_EQ(Manager().GetStatus(), GameStatus::End);
}

}  // namespace
}  // namespace kb::Connect
