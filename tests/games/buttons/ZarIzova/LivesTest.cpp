/*
 * Checks how cars go out and how the match ends once one is left. Lives are set directly to
 * shorten the way to an elimination, after which the manager counts the car out and decides the
 * match. Once decided, further eliminations are ignored, and even a winner who leaves the roof
 * must not keep the match from ending.
 */
#include "tests/games/buttons/ZarIzova/RooftopShoveTest.h"

namespace kb::ZarIzova {
namespace {

TEST_F(RooftopShove, TheThirdFallPutsTheCarOutAndTheLastCarWins) {
    Start(2);
    Driver(0).lifeCount = 1;
    DriveOff(0);
    ASSERT_TRUE(RunUntil([] { return Driver(0).IsStatusEqualsTo(PlayerStatus::Eliminated); }, 3));
    EXPECT_EQ(Manager().EliminatedPlayerCount, 1);
    EXPECT_TRUE(Driver(0).buttonsDead->IsSwitchedOn());
    ASSERT_TRUE(RunUntilOver(10));
    EXPECT_EQ(Status(), "End");
    EXPECT_EQ(Driver(0).transform().LocalScale(), kZero);
    // An eliminated car is shrunk to nothing but its object stays active.
    EXPECT_TRUE(Driver(0).object().IsActive()) << "an empty place on the roof";
    EXPECT_FALSE(IsLost(1, 0)) << "the hearts are mended for the end panel";
}

TEST_F(RooftopShove, ACarWithNoLifeLeftLosesNothingMore) {
    Start(2);
    Driver(0).lifeCount = 0;
    Driver(0).DecreaseLife();
    EXPECT_EQ(Driver(0).lifeCount, 0);
    for (int life = 0; life < 3; ++life) EXPECT_FALSE(IsLost(0, life));
}

TEST_F(RooftopShove, AnEliminationAfterTheDecisionIsIgnored) {
    Start(3);
    Manager().EliminateThePlayer(Manager().Players[0]);
    // The second elimination of three leaves one car and decides the match, so the third call must
    // change nothing.
    Manager().EliminateThePlayer(Manager().Players[1]);
    Manager().EliminateThePlayer(Manager().Players[2]);
    EXPECT_EQ(Manager().EliminatedPlayers.size(), 2u);
    ASSERT_TRUE(RunUntilOver(10));
    EXPECT_TRUE(Driver(2).object().Get<PlayerController>()->IsStatusEqualsTo(PlayerStatus::Play));
}

TEST_F(RooftopShove, TheWinnerLeavingADecidedRoofFreezesEveryCarButStillEnds) {
    Start(2);
    Driver(0).lifeCount = 1;
    DriveOff(0);
    ASSERT_TRUE(RunUntil([] { return Manager().IsDecided(); }, 3));
    const int lives = Driver(1).lifeCount;
    // Across the edge, however the winner's spin has turned it.
    Driver(1).transform().SetPosition({0, 0, -kRoofHalfDepth - 0.3f});
    ASSERT_TRUE(RunUntil([] { return Status() == "Respawn"; }, 1));
    // Falling after the decision freezes the match but costs the winner no life.
    EXPECT_EQ(Driver(1).lifeCount, lives);
    PressBack();
    EXPECT_EQ(Status(), "Respawn") << "the toggle does nothing now";
    ASSERT_TRUE(RunUntilOver(10));
    EXPECT_EQ(Status(), "End");
}

}  // namespace
}  // namespace kb::ZarIzova
