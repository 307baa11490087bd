/*
 * Plays short matches through the RotorRumble fixture and checks what a life costs, when a
 * helicopter goes out and how the winner is declared. Lives are read from a helicopter's score,
 * its text and its icons, while the physics controller decides between a harmless fall and an
 * explosion. Running out of lives eliminates the helicopter, and the manager then announces the
 * winner through onGameOver. Start comes first in each test, because the accessors reach into the
 * running scene.
 */
#include "tests/games/buttons/Rerazadir/RotorRumbleTest.h"

namespace kb::Rerazadir {
namespace {

TEST_F(RotorRumble, TheSpikesCostALifeAndTheHelicopterComesBackBlinkingOnItsSpawnPoint) {
    Start(2);
    TakeSounds();
    Crash(0);
    ASSERT_TRUE(RunUntil([] { return Heli(0).score == 4; }, 1));
    EXPECT_EQ(TimesHeard("explosion"), 1);
    // Icons are lost from the highest index down: going from five lives to four marks icon 4 and
    // leaves icon 3 alone.
    EXPECT_TRUE(IsLost(0, 4));
    EXPECT_FALSE(IsLost(0, 3));
    EXPECT_EQ(Heli(0).scoreText->text, "4");
    RunFor(0.15f);
    EXPECT_TRUE(Is(0, PlayerStatus::Die));

    ASSERT_TRUE(RunUntil([] { return Is(0, PlayerStatus::Start); }, 1.5f));
    EXPECT_NEAR(Length(At(0) - Physics(0).SpawnPos->Position()), 0, 0.6f);
    EXPECT_FALSE(Heli(0).object().Get<BoxCollider>()->IsEnabled()) << "blinking, and untouchable";
    // RunUntil stopped on the first frame of Start, so these 1.05 s run from the respawn itself
    // and end just after the blinking.
    RunFor(1.05f);
    EXPECT_TRUE(Heli(0).object().Get<BoxCollider>()->IsEnabled());
}

TEST_F(RotorRumble, TwoExplosionsStartedTogetherCostOneLife) {
    Start(2);
    FlyOff(0);
    Physics(0).SetExplode(Heli(0));
    Physics(0).SetExplode(Heli(0));
    // Both calls land before a frame passes, so the score must read 4 here and not 3.
    RunFrames(1);
    EXPECT_EQ(Heli(0).score, 4);
}

TEST_F(RotorRumble, OfTwoHelicoptersThatTouchTheLowerFallsInSmokeAndTheUpperFliesOn) {
    Start(2);
    FlyOff(0);
    FlyOff(1);
    TakeSounds();
    Heli(0).transform().SetPosition({0, 2, 0});
    // Seat 1 is 1.2 units lower and only 0.3 to the side, so the two overlap and seat 1 is the one
    // that must fall.
    Heli(1).transform().SetPosition({0.3f, 0.8f, 0});
    RunFor(0.1f);
    EXPECT_TRUE(Physics(1).gotHit);
    EXPECT_FALSE(Physics(0).gotHit);
    EXPECT_TRUE(Is(1, PlayerStatus::Play)) << "falling costs nothing yet";
    EXPECT_EQ(Heli(1).score, 5);
    EXPECT_GE(TimesHeard("falling"), 1);
    EXPECT_TRUE(Physics(1).FallSmokePref->IsActive());

    fingers().Hold(1);
    RunFor(0.4f);
    EXPECT_LT(Flight(1).body->Velocity().y, 0) << "a falling helicopter cannot climb";
    ASSERT_TRUE(RunUntil([] { return Heli(1).score == 4; }, 4)) << "until it reaches the spikes";
}

TEST_F(RotorRumble, TheLastHelicopterFlyingWinsAndIsCelebratedWithFireworksOfItsColour) {
    Start(3);
    std::vector<int> winners;
    // Declared after the vector, so it is destroyed before the vector that its callback writes to.
    const Subscription heard =
        Manager().onGameOver.Subscribe([&](Ref<PlayerController> winner) { winners.push_back(winner->index); });
    Heli(0).SetScore(1);
    Heli(2).SetScore(1);
    TakeSounds();
    Crash(0);
    ASSERT_TRUE(RunUntil([] { return Is(0, PlayerStatus::Eliminated); }, 1));
    RunFor(0.15f);
    EXPECT_FALSE(Heli(0).object().IsActive());
    EXPECT_FALSE(Heli(0).buttonParent->IsActive());
    EXPECT_EQ(TimesHeard("eliminated"), 1);
    // Two of the three helicopters are still in play, so one elimination must not name a winner.
    EXPECT_TRUE(winners.empty());

    Crash(2);
    ASSERT_TRUE(RunUntil([&] { return !winners.empty(); }, 1));
    EXPECT_EQ(winners, std::vector<int>{1});
    EXPECT_EQ(Status(), "End");
    EXPECT_TRUE(Manager().EfektSil);
    RunFor(1.2f);
    const GUIController& gui = *scenes::Active().Find<GUIController>();
    EXPECT_TRUE(gui.fireworksBlue->IsActive());
    EXPECT_FALSE(gui.fireworksRed->IsActive());
    EXPECT_GT(TimesHeard("fireworks1") + TimesHeard("fireworks2"), 0);
    EXPECT_TRUE(RunUntilOver(6));
    EXPECT_FALSE(Manager().EfektSil);
    EXPECT_EQ(winners.size(), 1u);
}

// The first elimination decides the match; the other, though at no lives, is the winner, and further hits cost it
// nothing.
TEST_F(RotorRumble, TheLastTwoReachingTheSpikesTogetherLeaveOneWinnerWhoLosesNothingMore) {
    Start(2);
    std::vector<int> winners;
    const Subscription heard =
        Manager().onGameOver.Subscribe([&](Ref<PlayerController> winner) { winners.push_back(winner->index); });
    Heli(0).SetScore(1);
    Heli(1).SetScore(1);
    FlyOff(0);
    FlyOff(1);
    // Seat 0 explodes first and so is the one eliminated; seat 1 drops to 0 as well but must stay
    // in as the winner.
    Physics(0).SetExplode(Heli(0));
    Physics(1).SetExplode(Heli(1));
    RunFor(1);
    ASSERT_EQ(winners, std::vector<int>{1});
    EXPECT_TRUE(Is(0, PlayerStatus::Eliminated));
    EXPECT_FALSE(Is(1, PlayerStatus::Eliminated));
    EXPECT_EQ(Heli(1).score, 0);

    Heli(1).SetScore();
    EXPECT_EQ(Heli(1).score, 0) << "below nothing";
    // Long enough for the ending to play out; a second announcement would make the vector hold two
    // entries.
    RunFor(6);
    EXPECT_EQ(winners.size(), 1u);
}

TEST_F(RotorRumble, EveryMatchStartsWithFiveLivesForEverySlotAndHidesTheButtonsOfUnplayedOnes) {
    Start(2);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(Heli(seat).score, 5);
        EXPECT_EQ(Heli(seat).scoreText->text, "5");
        EXPECT_EQ(Heli(seat).object().IsActive(), seat < 2);
        EXPECT_EQ(Heli(seat).buttonParent->IsActive(), seat < 2);
    }
    EXPECT_EQ(Manager().PlayerCount, 2);
}

}  // namespace
}  // namespace kb::Rerazadir
