/*
 * Scores goals on chosen guards and follows the results: a life lost, a goal closed, a guard out,
 * a match won. ScoreOn waits for a moving ball and returns once the score has dropped, so repeated
 * calls take one life each. Guards begin with five lives, and seats nobody plays are closed from
 * the start.
 */
#include "tests/games/buttons/Pong/GoalGuardTest.h"

namespace kb::Pong {
namespace {

TEST_F(GoalGuard, AGoalCostsALifeAndTheNextBallComesSoon) {
    Start(3);
    const Ref<Ball> first = TheBall();
    ScoreOn(1);

    EXPECT_EQ(Guard(1).scoreText->text, "4");
    // Hearts are indexed from 0, so going from five lives to four loses the one at 4 and keeps the
    // one at 3.
    EXPECT_TRUE(IsLost(Guard(1), 4));
    EXPECT_FALSE(IsLost(Guard(1), 3));
    EXPECT_EQ(Manager().GetStatus(), GameStatus::Play);
    EXPECT_EQ(TimesHeard("score"), 1);
    RunFor(0.3f);
    ASSERT_TRUE(TheBall());
    // The old reference is kept for this comparison: the ball must be a new one, not the first put
    // back.
    EXPECT_NE(TheBall(), first);
    EXPECT_EQ(scene().FindAll<Ball>().size(), 1u);
}

TEST_F(GoalGuard, TheLastLifeClosesTheGoalAndTheMatchGoesOn) {
    Start(3);
    for (int goal = 0; goal < 5; ++goal) ScoreOn(2);

    EXPECT_EQ(Guard(2).GetStatus(), PlayerStatus::Eliminated);
    EXPECT_TRUE(Guard(2).frontWall->IsActive());
    EXPECT_FALSE(IsLost(Guard(2), 0)) << "hearts are mended when the last one goes";
    RunFor(0.3f);
    EXPECT_FALSE(Guard(2).object().IsActive());
    EXPECT_TRUE(TheBall());
    EXPECT_EQ(Manager().GetStatus(), GameStatus::Play);

    // Its closed goal only sends the ball back.
    Send(2, 5);
    RunFor(1);
    EXPECT_EQ(Guard(2).score, 0);
    EXPECT_TRUE(TheBall());
}

TEST_F(GoalGuard, TheLastGuardStandingWinsAndNoBallFollows) {
    Start(2);
    for (int goal = 0; goal < 5; ++goal) ScoreOn(0);

    ASSERT_TRUE(RunUntil([] { return Manager().IsStatusEqualsTo(GameStatus::End); }, 1));
    // Winners are numbered from 1, so the guard at index 1 is reported as 2.
    EXPECT_EQ(Winners(), std::vector<int>{2});
    EXPECT_FALSE(GameManager::OyunsonuPatlama);
    EXPECT_FALSE(TheBall());
    EXPECT_TRUE(RunUntilOver(10));
    EXPECT_TRUE(ShowsText("Goal Guard"));
}

TEST_F(GoalGuard, UnplayedGoalsAreClosedFromTheStart) {
    Start(2);
    for (const int seat : {2, 3}) {
        EXPECT_EQ(Guard(seat).GetStatus(), PlayerStatus::Eliminated);
        EXPECT_TRUE(Guard(seat).frontWall->IsActive());
        EXPECT_FALSE(Guard(seat).object().IsActive());
        // An unplayed seat has the Eliminated status, yet the manager does not count it among
        // those knocked out.
        EXPECT_FALSE(Manager().IsEliminated(Manager().Players[seat]));
        EXPECT_FALSE(IsLost(Guard(seat), 0));
    }
    for (const int seat : {0, 1}) EXPECT_FALSE(Guard(seat).frontWall->IsActive());
}

TEST_F(GoalGuard, ASceneLeftBeforeTheDecisionDoesNotStarveTheNext) {
    // The flag is static and outlives a scene, so setting it here imitates one left behind by an
    // earlier match. A new ball must still follow the goal.
    GameManager::OyunsonuPatlama = true;
    Start(2);
    ScoreOn(0);
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(TheBall()); }, 1));
}

}  // namespace
}  // namespace kb::Pong
