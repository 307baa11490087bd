/*
 * Follows a match from its countdown through pausing and pickups to a restart with the same number
 * of players. The back button toggles the pause, but has no effect during the countdown. The
 * pickup test overwrites the spawner's timing, so the limit is reached quickly and nothing new
 * appears while the removal is checked.
 */
#include "tests/games/buttons/Pong/GoalGuardTest.h"

namespace kb::Pong {
namespace {

Ref<Object> Spawner() {
    // The result is empty while the pickups are hidden, which the pause test relies on, so check
    // it before use.
    return scenes::Active().FindByName("UpgradeController");
}

TEST_F(GoalGuard, OpensWithReadyAndGo) {
    Launch(11, 4);
    EXPECT_TRUE(RunUntil([] { return ShowsText("READY"); }, 1));
    EXPECT_TRUE(RunUntil([] { return ShowsText("GO"); }, 1));
    PressBack();
    EXPECT_EQ(Status(), "CountDown") << "the countdown cannot be paused";
    RunUntilPlay();
    EXPECT_EQ(TimesHeard("tick"), 1);
    EXPECT_EQ(TimesHeard("timetick2"), 1);
}

TEST_F(GoalGuard, PauseHidesThePickupsAndResumeBringsThemBack) {
    Start(2);
    PressBack();
    EXPECT_EQ(Status(), "Pause");
    EXPECT_FALSE(Spawner());
    PressBack();
    EXPECT_EQ(Status(), "Play");
    ASSERT_TRUE(Spawner());
    EXPECT_EQ(Manager().ballMaterial->color, colors::kWhite);
}

TEST_F(GoalGuard, PickupsStopAtThreeAndEveryNewBallMakesRoom) {
    Start(2);
    UpgradeController& upgrades = *Spawner()->Get<UpgradeController>();
    upgrades.spawnIntervalConstant = 0.1f;
    upgrades.spawnIntervalCounter = 0;
    // Parked on the paddle's line, where no pickup falls.
    RunUntil([] { return (Send(0, 6, 1.6f, 0), false); }, 2);
    EXPECT_EQ(upgrades.spawnItemCount, 3);
    EXPECT_EQ(Spawner()->ChildCount(), 3);

    // Puts the next spawn far off, so a fresh pickup cannot hide the drop from 3 to 2.
    upgrades.spawnIntervalCounter = 100;
    Send(0, 5, 4);
    RunFor(0.5f);
    EXPECT_EQ(Guard(0).score, 4);
    EXPECT_EQ(upgrades.spawnItemCount, 2);
}

TEST_F(GoalGuard, ARestartPlaysAgainForAsMany) {
    Start(3);
    // Knocking out two of the three guards ends the match.
    for (const int seat : {1, 2}) {
        for (int goal = 0; goal < 5; ++goal) ScoreOn(seat);
    }
    ASSERT_TRUE(RunUntilOver(10));
    Tap("RestartButton");
    RunUntilPlay();
    EXPECT_EQ(SceneLoads(), 3) << "the menu, the match and the match again";
    EXPECT_EQ(Manager().TotalPlayerCount, 3);
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(Guard(seat).score, 5);
}

}  // namespace
}  // namespace kb::Pong
