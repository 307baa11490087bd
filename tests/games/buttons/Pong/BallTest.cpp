/*
 * Checks the ball's launch angles, its speed and size effects, its collisions at high speed and
 * its behaviour across a pause. The tests place the ball with Send and wait with RunUntil, whose
 * condition is often used to hold or sample the ball on every frame rather than to stop early. A
 * goal replaces the ball, so it is looked up again wherever one may have been scored.
 */
#include "tests/games/buttons/Pong/GoalGuardTest.h"

namespace kb::Pong {
namespace {

TEST(LaunchAngle, TurnsByAWholeTurnOverK) {
    // The angle is 360 / k with its sign kept, so -15 gives -24. Zero cannot be divided by and
    // gives 72 instead.
    for (const auto& [k, degrees] :
         std::vector<std::pair<int, float>>{{0, 72}, {1, 360}, {-1, -360}, {2, 180}, {-2, -180}, {4, 90}, {-15, -24}}) {
        EXPECT_FLOAT_EQ(LaunchAngle(k), degrees) << "k = " << k;
    }
}

TEST_F(GoalGuard, PaddleHitsSpeedTheBallUpAndASpeedUpWearsOffCompletely) {
    Start(2);
    for (int hit = 1; hit <= 4; ++hit) {
        const float before = TheBall()->maxVelocity;
        // Sent at the middle of the goal, where the paddle stays until its guard first presses.
        Send(0, 0, 6);
        ASSERT_TRUE(RunUntil([&] { return TheBall()->maxVelocity > before; }, 1)) << "hit " << hit;
        RunFor(0.2f);
    }
    EXPECT_FLOAT_EQ(TheBall()->maxVelocity, 27);

    TheBall()->SpeedUpgadeTaken();
    // The pickup adds 25 to the 27 reached by paddle hits. When it ends the limit is 25, not 27,
    // so the gains from the hits go too.
    EXPECT_FLOAT_EQ(TheBall()->maxVelocity, 52);
    EXPECT_TRUE(TheBall()->fireTrail->IsActive());
    const Ref<Ball> ball = TheBall();
    // Kept away from the goals meanwhile.
    RunUntil([&] { return !ball->speedUpTaken || (Send(1, 5, 20, 0), false); }, 6);
    EXPECT_FLOAT_EQ(ball->maxVelocity, 25);
    EXPECT_FALSE(ball->fireTrail->IsActive());
}

TEST_F(GoalGuard, ASmallBallIsRedUntilItGrowsBack) {
    Start(2);
    RunFor(0.3f);
    Ball& ball = *TheBall();
    ball.SpeedUpgadeTaken();
    ball.SizeUpgadeTaken();
    EXPECT_EQ(Manager().ballMaterial->color, Hex(0xFF4B4B));
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(ball.transform().LocalScale().x, 0.5f);
    // The size pickup does not cancel the speed pickup; both run at once.
    EXPECT_TRUE(ball.speedUpTaken && ball.sizeDownTaken);

    RunUntil([&] { return (Send(1, 5, 20, 0), !ball.sizeDownTaken); }, 5);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(ball.transform().LocalScale().x, 1);
    EXPECT_EQ(Manager().ballMaterial->color, colors::kWhite);
}

TEST_F(GoalGuard, EveryNewBallPopsBackToFullSize) {
    Start(2);
    RunFor(0.3f);
    EXPECT_EQ(TimesHeard("sizeUpgrade"), 1);
    EXPECT_FLOAT_EQ(TheBall()->transform().LocalScale().x, 1);
    EXPECT_EQ(Manager().ballMaterial->color, colors::kWhite);
}

// At 50 units a second the ball moves a whole unit in a step, more than the thickness of a goal.
TEST_F(GoalGuard, AFastBallNeverGoesThroughAWall) {
    Start(2);
    for (int shot = 0; shot < 40; ++shot) {
        ASSERT_TRUE(RunUntil([] { return TheBall() && Speed() > 20; }, 2));
        TheBall()->maxVelocity = 50;
        // At the closed goals, their corners and the bumpers beside them.
        Send(2 + shot % 2, static_cast<float>(shot % 5 - 2) * 2.9f, 6, 50);
        float farthest = 0;
        RunUntil(
            [&] {
                // A rebound may end in an open goal, which leaves no ball for a while.
                if (const Ref<Ball> ball = TheBall()) {
                    const Vec3 at = ball->transform().Position();
                    farthest = std::max({farthest, std::abs(at.x), std::abs(at.z)});
                }
                return false;
            },
            0.3f);
        EXPECT_LT(farthest, kHalf) << "shot " << shot;
    }
}

TEST_F(GoalGuard, AResumeRelaunchesTheBallFromWhereItStood) {
    Start(2);
    PressBack();
    RunFor(0.1f);
    // Read after the pause has taken hold, so the second spent waiting should not move the ball at
    // all.
    const Vec3 stood = TheBall()->transform().Position();
    RunFor(1);
    EXPECT_EQ(Speed(), 0);
    EXPECT_TRUE(Near(TheBall()->transform().Position(), stood));
    PressBack();
    RunFor(0.1f);
    EXPECT_GT(Speed(), 20);
}

}  // namespace
}  // namespace kb::Pong
