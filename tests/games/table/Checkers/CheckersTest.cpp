/*
 * Plays whole matches of the pawn game and checks the board's edges, the counting of lost pawns,
 * elimination, turn order and the flick itself. The fixture starts a match past the roulette; the
 * tests then push pawns off by position to reach a state quickly, or use simulated fingers where
 * the touch handling is the subject. A pawn set off the board is counted only when frames run, and
 * several tests depend on that delay. Winners are numbered from 1 and seats from 0.
 */
#include "engine/input/Input.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "games/table/Checkers/Board.h"
#include "games/table/Checkers/GUIController.h"
#include "games/table/Checkers/GameManager.h"
#include "games/table/Checkers/MovementController.h"
#include "games/table/Checkers/Pawn.h"
#include "games/table/Checkers/PlayerController.h"
#include "tests/support/GameTest.h"

namespace kb::Checkers {
namespace {

class PawnFlick : public GameTest {
protected:
    // Past the roulette, with the first turn given.
    void Start(int players) {
        Launch(13, players);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->hasFirstTurnBegun; }));
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static MovementController& Mover() { return *Manager().movement; }
    static PlayerController& Seat(int seat) { return *Manager().Players.at(seat); }
    static Pawn& PawnOf(int seat, int number = 0) { return *Seat(seat).pawns.at(number); }
    static int Current() { return Manager().currentPlayer->index; }

    // The pawn lands 3 units past the right edge, which is enough to be off the board; the loss
    // itself is noticed in a later frame.
    static void PushOff(Pawn& pawn) { pawn.transform().SetPosition({kHalfBoard + 3, 0.2f, 0}); }
    void LoseAll(int seat) {
        for (const Ref<Pawn>& pawn : Seat(seat).pawns) PushOff(*pawn);
        // The pawns are all moved before a frame runs, and these frames then let the game count
        // them and eliminate the seat.
        RunFrames(2);
    }

    static Vec2 ScreenOf(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
    // Down, MoveTo and Up each run two frames, so the game sees the step before the next one.
    // Tests that need two events in the same frame call the input functions directly.
    void Down(int finger, Vec3 world) {
        input::PointerDown(finger, ScreenOf(world));
        RunFrames(2);
    }
    void MoveTo(int finger, Vec3 world) {
        input::PointerMove(finger, ScreenOf(world));
        RunFrames(2);
    }
    void Up(int finger) {
        input::PointerUp(finger);
        RunFrames(2);
    }
};

TEST_F(PawnFlick, TheTopAndLeftLinesAreOnTheBoardAndTheBottomAndRightOnesAreNot) {
    Start(2);
    // The board is half open on both axes: x includes -kHalfBoard but not kHalfBoard, and z
    // includes kHalfBoard but not -kHalfBoard. The corner points of this rule and points 0.01
    // outside it are tested.
    const struct {
        Vec3 position;
        bool isOn;
    } cases[] = {
        {{0, 0.2f, kHalfBoard}, true},          {{-kHalfBoard, 0.2f, 0}, true}, {{0, 0.2f, -kHalfBoard}, false},
        {{kHalfBoard, 0.2f, 0}, false},         {{3, 0.2f, -3}, true},          {{0, 0.2f, kHalfBoard + 0.01f}, false},
        {{-kHalfBoard - 0.01f, 0.2f, 0}, false}};
    Pawn& pawn = PawnOf(0);
    for (const auto& [position, isOn] : cases) {
        pawn.transform().SetPosition(position);
        EXPECT_EQ(pawn.CheckIfInBorders(), isOn) << position.x << ", " << position.z;
    }
}

TEST_F(PawnFlick, APawnOffTheBoardIsCountedOnceAndStaysWhereItLeft) {
    Start(2);
    Pawn& pawn = PawnOf(1, 3);
    PushOff(pawn);
    RunFor(1);
    // The pawn has already been counted by now. The trigger and the score are called once more by
    // hand, and the count must still go from 8 to 7 and no further.
    pawn.OnTriggerStay(*scene().FindByName("Wall")->Get<Collider>());
    Seat(1).SetScore(pawn);
    RunFor(0.5f);

    EXPECT_EQ(Seat(1).pawnCount, 7);
    EXPECT_EQ(Seat(1).scoreText->text, "7");
    EXPECT_EQ(TimesHeard("explode"), 1);
    EXPECT_EQ(pawn.state, PawnState::Dead);
    EXPECT_TRUE(pawn.body->isKinematic);
    EXPECT_TRUE(Near(pawn.transform().LocalScale(), kZero));
    // Flat drops the height, so only the place on the board plane is compared.
    EXPECT_TRUE(Near(Flat(pawn.transform().Position()), {kHalfBoard + 3, 0, 0}));
    EXPECT_EQ(Seat(0).pawnCount, 8);
}

TEST_F(PawnFlick, ThePlayerLeftWithPawnsWinsAndTheBoardTakesTheirColour) {
    Start(2);
    LoseAll(0);
    EXPECT_EQ(Seat(0).GetStatus(), PlayerStatus::Eliminated);
    EXPECT_EQ(TimesHeard("eliminated"), 1);
    // Seat 0 is out, so seat 1 remains and is reported as player 2.
    EXPECT_EQ(Winners(), std::vector<int>{2});
    EXPECT_EQ(Manager().GetStatus(), GameStatus::End);
    EXPECT_EQ(store::GetInt(kWinKey), 1);

    const GUIController& gui = *scene().Find<GUIController>();
    RunFor(1);
    EXPECT_EQ(gui.BorderColor->color, Rgb(78, 194, 237, 160));
    EXPECT_EQ(store::GetInt(PawnOf(0).WinKey()), 1) << "every pawn of the match hops";
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Manager().GetStatus(), GameStatus::End) << "the back key does nothing once it is over";

    EXPECT_TRUE(RunUntilOver(4));
    // The winner's colour is temporary: once the match is over the border is back at its resting
    // colour.
    EXPECT_EQ(gui.BorderColor->color, GUIController::kBorderAtRest);
}

TEST_F(PawnFlick, WhenTheLastTwoLoseTogetherTheFirstCountedIsOutAndTheOtherWins) {
    Start(3);
    LoseAll(1);
    // Seats 0 and 2 keep pawn 0 for now, so that both can lose their last one within the same
    // frame.
    for (int number = 1; number < 8; ++number) {
        PushOff(PawnOf(0, number));
        PushOff(PawnOf(2, number));
    }
    RunFrames(2);
    PushOff(PawnOf(0));
    PushOff(PawnOf(2));
    RunFrames(2);

    // Seat 0 is counted first and goes out, which leaves seat 2 as player 3. Its own last pawn is
    // counted too, down to 0, but can no longer eliminate it.
    EXPECT_EQ(Winners(), std::vector<int>{3});
    EXPECT_EQ(Seat(0).GetStatus(), PlayerStatus::Eliminated);
    EXPECT_EQ(Seat(2).pawnCount, 0);
    EXPECT_NE(Seat(2).GetStatus(), PlayerStatus::Eliminated) << "an elimination that leaves nobody is ignored";
    // One sound is for seat 1 at the start and one for seat 0; seat 2 adds none.
    EXPECT_EQ(TimesHeard("eliminated"), 2);
    EXPECT_TRUE(PawnOf(2).body->isKinematic);
}

TEST_F(PawnFlick, TheTurnSkipsThoseWhoAreOutAndThoseWithNoPawnOnTheBoard) {
    Start(3);
    LoseAll(1);
    // The current player is set by hand before the turn is passed, so each answer depends only on
    // the seat given and not on earlier turns.
    const auto turnAfter = [](int seat) {
        Manager().currentPlayer = Manager().Players.at(seat);
        Manager().NextTurn();
        return Current();
    };
    EXPECT_EQ(turnAfter(0), 2);
    // After seat 2 the search wraps round to seat 0.
    EXPECT_EQ(turnAfter(2), 0);

    for (int number = 1; number < 8; ++number) PushOff(PawnOf(2, number));
    RunFrames(2);
    // No frame runs between this move and the query, so seat 2 still has a pawn count of 1. It
    // must be skipped because of where the pawn lies; with seat 1 out, seat 0 is the only one
    // left.
    PawnOf(2).transform().SetPosition({kHalfBoard + 0.5f, 0.2f, 0});  // Off the board, and not yet counted.
    EXPECT_EQ(turnAfter(0), 0) << "the one who shot plays again";
}

TEST_F(PawnFlick, TwoPlayersNeverHandTheTurnToTheEmptySeats) {
    Start(2);
    EXPECT_FALSE(Seat(2).object().IsActive());
    EXPECT_FALSE(Seat(3).object().IsActive());
    for (int turn = 0; turn < 5; ++turn) {
        const int before = Current();
        Manager().NextTurn();
        // With two seats the turn alternates between 0 and 1, and it changes within the call,
        // without a frame.
        EXPECT_EQ(Current(), 1 - before);
    }
}

TEST_F(PawnFlick, AFlickSendsThePawnAwayFromTheFingerAndTheTurnPassesWhenAllIsStill) {
    Start(2);
    const int shooter = Current();
    Pawn& pawn = PawnOf(shooter, 7);
    const Vec3 from = pawn.transform().Position();
    Down(1, from);
    EXPECT_TRUE(Mover().didHitThePlayer);
    // The finger is drawn towards negative z, so the pawn must leave towards positive z, within 15
    // degrees of straight ahead.
    MoveTo(1, from + Vec3{0, 0, -2.5f});
    EXPECT_GT(Mover().currentMagnitude, 2);
    EXPECT_GE(TimesHeard("pull"), 1);
    Up(1);

    EXPECT_EQ(TimesHeard("throw_fx"), 1);
    EXPECT_TRUE(Mover().didPlayerTookShot);
    EXPECT_FALSE(Mover().didHitThePlayer);
    const Vec3 velocity = pawn.body->Velocity();
    EXPECT_GT(velocity.z, 2);
    EXPECT_LT(AngleBetween(Flat(velocity), kForward), 15);

    ASSERT_TRUE(RunUntil([&] { return Current() != shooter; }, 3));
    EXPECT_FALSE(Mover().didPlayerTookShot);
    EXPECT_EQ(TimesHeard("level_up"), 1);
    EXPECT_TRUE(Seat(Current()).isMyTurn);
    EXPECT_FALSE(Seat(shooter).isMyTurn);
}

TEST_F(PawnFlick, OnlyOneFingerOnAnOwnPawnTakesItUp) {
    Start(2);
    const int own = Current(), other = 1 - own;
    Down(1, PawnOf(other).transform().Position());
    EXPECT_FALSE(Mover().didHitThePlayer) << "an opponent's pawn";
    // The finger is still down from the press on the opponent's pawn; sliding onto an own one is
    // enough to take it up.
    MoveTo(1, PawnOf(own).transform().Position());
    EXPECT_TRUE(Mover().didHitThePlayer) << "slid onto an own pawn";
    Up(1);
    RunFor(3);

    // The seat is read again because the release and the wait may have passed the turn.
    const int next = Current();
    // Both fingers go down before a frame runs. With a frame between them the first would be alone
    // on an own pawn and would take it up.
    input::PointerDown(1, ScreenOf(PawnOf(next).transform().Position()));
    input::PointerDown(2, ScreenOf(PawnOf(next, 1).transform().Position()));
    RunFrames(2);
    EXPECT_FALSE(Mover().didHitThePlayer) << "two fingers";
    Up(2);
    Up(1);
    EXPECT_FALSE(Mover().didPlayerTookShot);
}

TEST_F(PawnFlick, ACancelledTouchKeepsThePawnForTheNextRelease) {
    Start(2);
    Pawn& pawn = PawnOf(Current(), 7);
    const Vec3 from = pawn.transform().Position();
    Down(1, from);
    input::PointerCancel(1);
    RunFrames(2);
    EXPECT_TRUE(Mover().didHitThePlayer);

    // The pawn is still held from the cancelled touch, so a press 3 units to its left sets the aim
    // and the release sends it right.
    Down(1, from + Vec3{-3, 0, 0});
    Up(1);
    EXPECT_TRUE(Mover().didPlayerTookShot);
    EXPECT_LT(AngleBetween(Flat(pawn.body->Velocity()), kRight), 15);
}

TEST_F(PawnFlick, TheAimGrowsWithThePullUpToItsLimitAndChangesColourOnTheWay) {
    const struct {
        float pull;
        Color band;
    } cases[] = {{3, colors::kGreen}, {7.6f, colors::kYellow}, {12, colors::kRed}};
    for (const auto& [pull, band] : cases) {
        Start(2);
        Pawn& pawn = PawnOf(Current(), 0);
        const Vec3 from = pawn.transform().Position();
        Down(1, from);
        // The finger is pulled from the pawn towards the middle of the board, by the length given
        // in the case.
        MoveTo(1, from + Normalized(Flat(-from)) * pull);
        const table::AimIndicator& indicator = *Mover().indicator;
        EXPECT_NEAR(indicator.transform().LocalScale().x, Mover().currentMagnitude, 1e-4f);
        EXPECT_EQ(indicator.indicators->color, band) << pull;
        if (pull > 10) {
            // A pull of 12 is cut to the limit of 10.
            EXPECT_FLOAT_EQ(Mover().currentMagnitude, 10);
        }
        Up(1);
        const float speed = Length(pawn.body->Velocity());
        // The upper bound is the speed at the full magnitude of 10, which is 30, plus a margin of
        // 0.1. The lower one grows with the pull: 6.2 for a pull of 3 and 27.8 for 12, which still
        // lies below the limit.
        EXPECT_LE(speed, 10 * 150 * 0.02f + 0.1f) << pull;
        EXPECT_GT(speed, pull * 0.8f * 150 * 0.02f - 1) << pull;
        ReturnToMenu();
    }
}

}  // namespace
}  // namespace kb::Checkers
