/*
 * Checks how monsters' touches wear a player down in the Midnight Chase and how the last survivor
 * is spared. HitCount is the number of pips left, and a touch takes one unless it follows too soon
 * after another. The deaths are also counted in the store under "zombieOlmeme", which lives
 * outside the scene and so has to be cleared on a restart.
 */
#include "core/GameSettings.h"
#include "tests/games/arena/ZuduvIriru/MidnightChase.h"

namespace kb::ZuduvIriru {
namespace {

using ChaseDamage = MidnightChase;

TEST_F(ChaseDamage, ThreeTouchesTakeTheThreePipsAndTheLastKills) {
    Start(3);
    Calm();
    for (const int left : {2, 1, 0}) {
        Touch(0);
        // Long enough for the next touch to count again; touches 0.15 seconds apart do not.
        RunFor(0.7f);
        EXPECT_EQ(Player(0).HitCount, left);
        EXPECT_EQ(PipsShown(0), left);
    }
    // The clip is numbered by the pips held before the touch: going from 3 to 2 plays zombieSlap3.
    EXPECT_EQ(TimesHeard("zombieSlap3"), 1);
    EXPECT_EQ(TimesHeard("zombieSlap2"), 1);
    EXPECT_EQ(TimesHeard("zombieSlap1"), 1);
    EXPECT_EQ(store::GetInt("zombieOlmeme"), 1);
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Eliminated); }, 2));
    RunFrames(2);
    EXPECT_FALSE(Player(0).object().IsActive());
    EXPECT_TRUE(Player(0).buttonsDead->IsActive());
    EXPECT_EQ(TimesHeard("eliminated"), 1);
    EXPECT_EQ(Status(), "Play");
}

TEST_F(ChaseDamage, TouchesWithinTheWindowCostNothing) {
    Start(2);
    Calm();
    // The touches fall at 0, 0.15, 0.3 and 0.45 seconds, and the first alone costs a pip.
    for (int touch = 0; touch < 4; ++touch) {
        Touch(1);
        RunFor(0.15f);
    }
    EXPECT_EQ(Player(1).HitCount, 2);
    RunFor(0.6f);
    EXPECT_EQ(PipsShown(1), 2);
    EXPECT_EQ(TimesHeard("zombieSlap3"), 1);
    EXPECT_TRUE(Player(1).IsStatusEqualsTo(PlayerStatus::Play));
}

TEST_F(ChaseDamage, ARealMonsterTakesAPip) {
    Start(2);
    Calm();
    Object& monster = scene().Instantiate(Level().GhostPref, Player(0).transform().Position() + Vec3{5, 0.615f, 0});
    // This monster is placed directly, so its state and borders are set by hand.
    monster.Get<Monster>()->state = MonsterState::onMove;
    monster.Get<Monster>()->borders = Level().borders;
    ASSERT_TRUE(RunUntil([] { return Player(0).HitCount < 3; }, 5));
    EXPECT_EQ(Player(0).HitCount, 2);
}

struct RunOut {
    int players;
    std::vector<int> seats;  // Whose pips run out, in that order, within a second.
    int winner;
};

TEST_F(ChaseDamage, TheLastOneAliveNeverDies) {
    for (const RunOut& match : {RunOut{2, {0, 1}, 1}, RunOut{3, {2, 0, 1}, 1}, RunOut{4, {3, 2, 1, 0}, 0}}) {
        SCOPED_TRACE(testing::Message() << match.players << " players");
        Start(match.players);
        Calm();
        // One pip each, so that a single touch is enough to run a player out.
        for (const int seat : match.seats) Player(seat).HitCount = 1;
        for (const int seat : match.seats) {
            Touch(seat);
            // Even four touches fit within half a second, so the last player is touched while
            // earlier deaths are still under way. With seats 2, 0, 1 it is seat 1 that survives.
            RunFor(0.12f);
        }
        ASSERT_TRUE(RunUntilOver(8));
        EXPECT_EQ(*Winners(), std::vector<int>{match.winner + 1});
        // The winner's pips have run out as well, yet it wins instead of dying.
        EXPECT_LE(Player(match.winner).HitCount, 0);
        EXPECT_TRUE(Player(match.winner).IsStatusEqualsTo(PlayerStatus::Win));
        EXPECT_EQ(TimesHeard("eliminated"), match.players - 1);
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(ChaseDamage, RestartClearsTheDeathsBeforeTheSceneReloads) {
    Start(2);
    Calm();
    // A value other than 0, so that the clearing shows.
    store::SetInt("zombieOlmeme", 5);
    Tap("MenuButton");
    RunFor(0.5f);
    Tap("RestartButton");
    EXPECT_EQ(store::GetInt("zombieOlmeme"), 0);
    RunUntilPlay();
    EXPECT_EQ(Manager().TotalPlayerCount, 2);
}

}  // namespace
}  // namespace kb::ZuduvIriru
