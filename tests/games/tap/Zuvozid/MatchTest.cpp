/*
 * Runs the Zuvozid race and checks the countdown, eliminations, the finish, the camera, restarts
 * and pauses. Runners move towards negative x, so adding to x puts one behind and subtracting puts
 * it ahead. Most tests clear the obstacles first, so that nothing but the test itself decides who
 * goes out, and then move runners, eliminate them through the manager or set a finish in their
 * way. Runners are indexed from 0, while Winners holds numbers from 1.
 */
#include "tests/games/tap/Zuvozid/RunRace.h"

namespace kb::Zuvozid {
namespace {

using RaceMatch = RunRace;

TEST_F(RaceMatch, CountsDownFromThreeWithTheChosenRunnersOnTheLine) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        Launch(15, players);
        RunFor(0.5f);
        EXPECT_EQ(Status(), "CountDown");
        EXPECT_TRUE(ShowsText("3"));
        RunUntilPlay();
        EXPECT_EQ(TimesHeard("time_click"), 3);
        EXPECT_EQ(TimesHeard("fight"), 1);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(Runner(seat).object().IsActive(), seat < players) << seat;
            EXPECT_EQ(Runner(seat).IsStatusEqualsTo(PlayerStatus::Moving), seat < players) << seat;
        }
        ASSERT_TRUE(ReturnToMenu());
        // Empties the sounds so that the three clicks are counted anew for four players.
        TakeSounds();
    }
}

TEST_F(RaceMatch, ARunnerLeftBehindTheScreenIsOutAndTheLastOneLeftWinsOnce) {
    Start(3);
    ClearObstacles();
    // Seat 2 drops far behind.
    Runner(1).transform().SetPosition(At(1) + Vec3{150, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(Manager().EliminatedPlayers.size(), 1u);
    EXPECT_TRUE(Runner(1).IsStatusEqualsTo(PlayerStatus::Eliminated));
    RunFor(0.3f);
    // The status changes at once, but the runner is switched off only after it has had time to
    // shrink.
    EXPECT_FALSE(Runner(1).object().IsActive());
    EXPECT_FALSE(Winners().has_value());

    // A fall plane takes seat 1: seat 3 is the last one left, and can no longer go out.
    Manager().EliminateThePlayer(Manager().Players[0]);
    // The call before this one left a single runner, so this one must be ignored and index 2 wins
    // as number 3.
    Manager().EliminateThePlayer(Manager().Players[2]);
    RunFor(0.3f);
    ASSERT_TRUE(Winners().has_value());
    EXPECT_EQ(*Winners(), std::vector<int>{3});
    EXPECT_EQ(Status(), "End");
    EXPECT_TRUE(Runner(2).IsStatusEqualsTo(PlayerStatus::Win));
    // The button comes later than the result: not yet after 0.3 s, but by 2.4 s.
    EXPECT_FALSE(ShowsButton("RestartButton"));
    RunFor(2.1f);
    EXPECT_TRUE(ShowsButton("RestartButton"));
    EXPECT_EQ(TimesHeard("cheer"), 1);
}

TEST_F(RaceMatch, TheCelebrationFramesTheWinnerWholeInTheMiddleOnEitherSideOfItsRoad) {
    for (const bool upsideDown : {false, true}) {
        SCOPED_TRACE(upsideDown ? "upside down" : "upright");
        Start(2);
        ClearObstacles();
        if (upsideDown) TapQuarter(0);
        RunFor(0.3f);
        // Makes sure that the tap did turn the runner over, or both rounds would test the same
        // side.
        ASSERT_EQ(IsUpsideDown(0), upsideDown);
        Manager().EliminateThePlayer(Manager().Players[1]);
        RunFor(1);
        ASSERT_TRUE(Winners().has_value());
        // Seats are numbered from 1 here, so this is runner 0, the winner. The bounds are in parts
        // of the screen, from 0 to 1.
        const std::optional<render::Bounds> seen = playtest::WhereSeatIsSeen(1);
        ASSERT_TRUE(seen.has_value());
        EXPECT_NEAR(seen->Centre().x, 0.5f, 0.1f);
        EXPECT_NEAR(seen->Centre().y, 0.5f, 0.1f);
        EXPECT_GT(seen->low.y, 0);
        EXPECT_LT(seen->high.y, 1);
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(RaceMatch, TheCameraFollowsTheFirstRunnerAheadOfTheFirstStillInTheRace) {
    Start(4);
    ClearObstacles();
    Runner(1).transform().SetPosition(At(1) - Vec3{10, 0, 0});
    Runner(2).transform().SetPosition(At(2) - Vec3{20, 0, 0});
    RunFrames(2);
    // Runner 2 is 10 units further on, yet the camera takes runner 1, the first in the list that
    // is ahead of runner 0. It does not look for the one furthest ahead.
    EXPECT_NEAR(Manager().cam->transform().Position().x, At(1).x, 1);
    // With seat 1 out, seat 2 is the one the others are measured against.
    Manager().EliminateThePlayer(Manager().Players[0]);
    RunFrames(2);
    EXPECT_EQ(Manager().FindFirstPlayer(), Manager().Players[2]);
}

TEST_F(RaceMatch, TheFirstIntoTheFinishWinsAndARestartRunsTheRaceAgainInPlace) {
    Start(2);
    ClearObstacles();
    // A thin, tall trigger 6 units ahead of runner 0, which it reaches within the half second
    // below.
    Object& finish = scene().Add("Finish", {At(0) - Vec3{6, -2, 0}});
    finish.Add<BoxCollider>({.size = {1, 60, 10}}).AsTrigger();
    finish.Add<FinishCube>();
    RunFor(0.5f);
    ASSERT_TRUE(Winners().has_value());
    EXPECT_EQ(Winners()->size(), 1u);
    EXPECT_EQ(Status(), "End");
    EXPECT_TRUE(Manager().winner);
    RunFor(3.2f);
    EXPECT_TRUE(ShowsButton("RestartButton"));
    const int loads = SceneLoads();
    Tap("RestartButton");
    RunFor(0.5f);
    // The scene is not loaded again, so whatever the last race changed has to be reset by hand:
    // the positions, the stage count and the winner.
    EXPECT_EQ(SceneLoads(), loads);
    EXPECT_EQ(Status(), "CountDown");
    EXPECT_NEAR(At(0).x, Runner(0).defPosition.x, 0.01f);
    EXPECT_EQ(Level().stageCount, 0);
    RunUntilPlay();
    EXPECT_FALSE(Manager().winner);
}

TEST_F(RaceMatch, TwoRunnersIntoTheFinishInTheSameStepEndTheRaceOnceForTheFirst) {
    Start(2);
    ClearObstacles();
    // Both must be level, or they would not enter the finish in the same step.
    ASSERT_FLOAT_EQ(At(1).x, At(0).x);
    Object& finish = scene().Add("Finish", {Vec3{At(0).x - 6, 0, At(1).z / 2}});
    // Deep enough in z to lie across both lanes.
    finish.Add<BoxCollider>({.size = {1, 200, 60}}).AsTrigger();
    finish.Add<FinishCube>();
    TakeSounds();
    RunFor(0.5f);
    ASSERT_TRUE(Winners().has_value());
    EXPECT_EQ(*Winners(), std::vector<int>{1});
    // The second to enter is treated as a loser, though it touched the finish too.
    EXPECT_TRUE(Runner(1).anim->GetBool("Lose"));
    EXPECT_FALSE(Runner(1).IsStatusEqualsTo(PlayerStatus::Win));
    RunFor(3);
    EXPECT_TRUE(ShowsButton("RestartButton"));
    EXPECT_EQ(TimesHeard("cheer"), 1);
}

// The runner still shrinking away when the race is restarted from the pause panel is in the new race.
TEST_F(RaceMatch, ARestartJustAfterAnEliminationRunsAFreshRace) {
    Start(2);
    ClearObstacles();
    Manager().EliminateThePlayer(Manager().Players[1]);
    PressBack();
    RunFor(0.15f);
    ASSERT_EQ(Status(), "Pause");
    Tap("RestartButton");
    RunUntilPlay();
    // Long enough for anything left over from the elimination to switch the runner off or end the
    // new race.
    RunFor(2.5f);
    EXPECT_EQ(Status(), "Play");
    EXPECT_TRUE(Runner(1).object().IsActive());
    EXPECT_TRUE(Runner(1).IsStatusEqualsTo(PlayerStatus::Moving));
    EXPECT_FALSE(Winners().has_value());
}

TEST_F(RaceMatch, TheBackKeyPausesOnlyWhileTheRaceIsOn) {
    Launch(15, 2);
    RunFor(1);
    PressBack();
    RunFrames(2);
    // The back key is ignored during the countdown.
    EXPECT_EQ(Status(), "CountDown");
    RunUntilPlay();
    PressBack();
    RunFor(0.3f);
    EXPECT_EQ(Status(), "Pause");
    const float x = At(0).x;
    RunFor(0.5f);
    // Compared with the x read after the pause had set in, so the runner must not creep at all.
    EXPECT_FLOAT_EQ(At(0).x, x);
    PressBack();
    RunFor(0.3f);
    EXPECT_EQ(Status(), "Play");
}

}  // namespace
}  // namespace kb::Zuvozid
