#include "tests/games/buttons/Pong/GoalGuardTest.h"

namespace kb::Pong {
namespace {

TEST_F(GoalGuard, EachPressTurnsThePaddleBack) {
    Start(2);
    // Seat 1 runs along +x, so its first press sends it towards -x.
    fingers().Tap(0);
    RunFor(0.2f);
    const float afterFirst = PaddleAt(0);
    EXPECT_LT(afterFirst, -1);

    fingers().Tap(0);
    RunFor(0.2f);
    EXPECT_GT(PaddleAt(0), afterFirst);
}

TEST_F(GoalGuard, ACornerStopsThePaddleUntilThePress) {
    Start(2);
    fingers().Tap(0);
    ASSERT_TRUE(RunUntil([] { return Guard(0).IsStatusEqualsTo(PlayerStatus::Idle); }, 3));
    const float stopped = PaddleAt(0);
    EXPECT_NEAR(stopped, -kRun, 0.5f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(PaddleAt(0), stopped);

    fingers().Tap(0);
    RunFor(0.3f);
    EXPECT_EQ(Guard(0).GetStatus(), PlayerStatus::Play);
    EXPECT_GT(PaddleAt(0), -kRun + 1);
}

// The press lands while the paddle's last step into the corner is still to be made.
TEST_F(GoalGuard, APressAsThePaddleArrivesTurnsItAway) {
    Start(2);
    fingers().Tap(0);
    ASSERT_TRUE(RunUntil([] { return PaddleAt(0) < -kRun + 0.6f; }, 3));
    Guard(0).pMovement->PlayerMove(true);
    RunFor(0.3f);
    EXPECT_EQ(Guard(0).GetStatus(), PlayerStatus::Play);
    EXPECT_GT(PaddleAt(0), -kRun + 1);
}

TEST_F(GoalGuard, APressDuringTheCountdownTakesEffectAtGo) {
    Launch(11, 2);
    ASSERT_TRUE(RunUntil([] { return Status() == "CountDown"; }, 2));
    fingers().Tap(1);
    RunFor(0.3f);
    EXPECT_EQ(Guard(1).GetStatus(), PlayerStatus::Play);
    EXPECT_FLOAT_EQ(PaddleAt(1), 0);

    RunUntilPlay();
    RunFor(0.3f);
    EXPECT_LT(PaddleAt(1), -1);
}

}  // namespace
}  // namespace kb::Pong
