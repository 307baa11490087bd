/*
 * Checks how pickups reach the floor of a Paint and Bank match and what they do when taken: the
 * spawner's pace and cap, the points a banking pickup pays, and the eight rocks of a burst. The
 * spawner tests use Launch and RunUntilPlay directly, because Start sets the cap to 0. The others
 * call Start and lay their own pickups with Drop. A pickup works by contact, so frames have to run
 * between the drop and the checks.
 */
#include "tests/games/arena/VezazAde/PaintAndBank.h"

namespace kb::VezazAde {
namespace {

using Pickups = PaintAndBank;

TEST_F(Pickups, TheSpawnerGoesFasterAndHoldsMoreWithMorePlayers) {
    struct Case {
        int players;
        int cap;
        float bankingLow, bankingHigh, burstLow, burstHigh;
    };
    for (const Case& c : {Case{2, 5, 6, 6, 3, 8}, Case{3, 7, 4, 4, 1, 6}, Case{4, 8, 2, 3, 1, 5}}) {
        SCOPED_TRACE(testing::Message() << c.players << " players");
        Launch(12, c.players);
        RunUntilPlay();
        const UpgradeController& spawner = Spawner();
        EXPECT_EQ(spawner.maxItemCount, c.cap);
        // The two banking bounds may be stored in either order, so they are sorted first: for four
        // players 2 and 3 pass whichever field holds the 2.
        const auto [low, high] = std::minmax(spawner.minSpawnFreqDouble, spawner.maxSpawnFreqDouble);
        EXPECT_EQ(low, c.bankingLow);
        EXPECT_EQ(high, c.bankingHigh);
        EXPECT_EQ(spawner.minSpawnFreqOcto, c.burstLow);
        EXPECT_EQ(spawner.maxSpawnFreqOcto, c.burstHigh);
        // Brackets the first spawn: nothing 2.8 seconds into play, both kinds by 3.1.
        RunFor(2.8f);
        EXPECT_EQ(spawner.SpawnedElementCount, 0);
        RunFor(0.3f);
        EXPECT_EQ(spawner.SpawnedElementCount, 2);  // One of each, together.
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(Pickups, TheFloorFillsUpToTheCapAndATakenPickupFreesAPlace) {
    Launch(12, 2);
    RunUntilPlay();
    // With the characters switched off nobody can walk over a pickup, so the count climbs
    // undisturbed to the cap of 5 for two players.
    for (const Ref<PlayerController>& player : Manager().Players) player->object().SetActive(false);
    UpgradeController& spawner = Spawner();
    RunFor(30);
    EXPECT_EQ(spawner.SpawnedElementCount, 5);
    EXPECT_EQ(Manager().scene().FindAll<AddUpgrade>().size() + Manager().scene().FindAll<OctoFireUpgrade>().size(), 5u);
    // Raised by hand in place of a real pickup. The banking counter must then read exactly 6,
    // since both its bounds are 6 for two players, while the burst counter has a range of 3 to 8
    // and is only held to its lower end.
    PlayerUpgradeController::OnUpGradeTaken.Raise();
    EXPECT_EQ(spawner.SpawnedElementCount, 4);
    EXPECT_EQ(spawner.spawnCounterDouble, 6);
    EXPECT_GE(spawner.spawnCounterOcto, 3);
}

TEST_F(Pickups, BankingGivesTheTilesBackAtOnceAndScoresWhenThePointsArrive) {
    Start(2);
    const std::vector<Ref<Tile>> tiles = Tiles();
    for (const int i : {30, 32, 34}) Put(0, Middle(*tiles.at(i)));
    TakeSounds();
    const Ref<Object> coin = Drop(BankingPickupTemplate(), Where(0));
    RunFrames(2);
    EXPECT_TRUE(Player(0).paintedTiles.empty());
    for (const int i : {30, 32, 34}) EXPECT_FALSE(tiles.at(i)->owner) << i;
    EXPECT_EQ(TimesHeard("ScoreSquareBonus"), 1);
    EXPECT_EQ(Player(0).score, 0);
    const auto points = Manager().scene().FindAll<ui::Text>();
    EXPECT_TRUE(
        std::any_of(points.begin(), points.end(), [](const Ref<ui::Text>& text) { return text->text == "+3"; }));
    // The points need about a second to arrive: the score is still 0 here and 3 after the next 0.3
    // seconds, although the tiles were given back within two frames.
    RunFor(0.8f);
    EXPECT_EQ(Player(0).score, 0);
    EXPECT_FALSE(coin);
    RunFor(0.3f);
    EXPECT_EQ(Player(0).score, 3);
    EXPECT_EQ(Player(0).scoreText->text, "3");
    EXPECT_TRUE(Player(0).crown->IsSwitchedOn());
}

TEST_F(Pickups, BankingNothingStillCrownsTheLeaders) {
    Start(3);
    Drop(BankingPickupTemplate(), Where(1));
    RunFor(1.2f);
    EXPECT_EQ(Player(1).score, 0);
    EXPECT_EQ(TimesHeard("pop"), 3);  // Everybody in play leads at 0.
    for (int seat = 0; seat < 3; ++seat) EXPECT_TRUE(Player(seat).crown->IsSwitchedOn()) << seat;
    // The fourth slot exists but is not in a match of three, so it gets no crown.
    EXPECT_FALSE(Player(3).crown->IsSwitchedOn());
}

TEST_F(Pickups, ASecondPickupWithinTheGuardIsSpentWithoutEffect) {
    Start(2);
    UpgradeController& spawner = Spawner();
    // Set by hand to match the two pickups dropped below.
    spawner.SpawnedElementCount = 2;
    Drop(BurstPickupTemplate(), Where(0));
    Drop(BurstPickupTemplate(), Where(0) + Vec3{0.2f, 0, 0});
    RunFrames(2);
    // Eight rocks rather than sixteen, and a count of 1 rather than 0: the second pickup neither
    // burst nor reported itself taken.
    EXPECT_EQ(Manager().scene().FindAll<Rock>().size(), 8u);
    EXPECT_EQ(spawner.SpawnedElementCount, 1);
}

TEST_F(Pickups, ABurstAtAWallLosesThoseRocksAndTheRestBurstWithOneBang) {
    Start(2);
    // Against the left edge, so that the rocks thrown that way meet the wall at once.
    Put(0, {Manager().Players[0]->pMovement->borders->LEFT.x, 0, Where(0).z + 4});
    Drop(BurstPickupTemplate(), Where(0));
    RunFrames(2);
    EXPECT_EQ(TimesHeard("sleepBomb"), 8);
    RunFor(0.5f);
    const auto rocks = Manager().scene().FindAll<Rock>();
    // Some rocks are already lost to the wall while more than two are still about.
    EXPECT_GT(rocks.size(), 2u);
    EXPECT_LT(rocks.size(), 8u);
    TakeSounds();
    RunFor(0.6f);
    EXPECT_EQ(Heard("gasExplode").size(), 1u);
    // A rock destroyed in the meantime leaves a false Ref and is skipped.
    for (const Ref<Rock>& rock : rocks) {
        if (rock) {
            EXPECT_TRUE(rock->fireExpl->IsSwitchedOn());
        }
    }
    RunFor(1.1f);
    EXPECT_TRUE(Manager().scene().FindAll<Rock>().empty());
}

TEST_F(Pickups, ABurstStunsARivalButNotTheThrower) {
    Start(2);
    Put(1, Where(0) + Vec3{4, 0, 0});
    Drop(BurstPickupTemplate(), Where(0));
    RunFor(0.6f);
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Play));
    EXPECT_TRUE(Player(1).IsStatusEqualsTo(PlayerStatus::Stun));
}

}  // namespace
}  // namespace kb::VezazAde
