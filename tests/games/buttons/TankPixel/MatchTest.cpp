/*
 * Covers the course of a match: hits, eliminations, the choice of one winner, respawn points and
 * the random layout of the yard. Hits are mostly dealt directly through the fixture's Hit, so no
 * shell has to find its target. A hit tank returns to Play at a spawn point while it has lives
 * left; otherwise it is eliminated, which can end the match. Tests that hit a tank repeatedly wait
 * for Play in between.
 */
#include "tests/games/buttons/TankPixel/RicochetTest.h"

namespace kb::TankPixel {
namespace {

TEST_F(Ricochet, TheThirdHitTakesTheTankOutAndWithTwoPlayersTheOtherWins) {
    Start(2);
    for (int hit = 0; hit < 2; ++hit) {
        Hit(1);
        ASSERT_TRUE(RunUntil([] { return Tank(1).IsStatusEqualsTo(PlayerStatus::Play); }, 3));
    }
    EXPECT_TRUE(IsLost(1, 2));
    EXPECT_TRUE(IsLost(1, 1));
    TakeSounds();
    Hit(1);
    EXPECT_TRUE(Tank(1).IsStatusEqualsTo(PlayerStatus::Eliminated));
    RunFor(0.05f);
    EXPECT_TRUE(Tank(1).object().IsActive());
    // The tank stays visible briefly after its elimination: still active at 0.05 s, gone by 0.15
    // s.
    RunFor(0.1f);
    EXPECT_FALSE(Tank(1).object().IsActive());
    EXPECT_EQ(TimesHeard("eliminated"), 1);
    EXPECT_EQ(Status(), "End");
    EXPECT_TRUE(RunUntilOver(6));
    EXPECT_TRUE(Tank(0).LightEfetk->IsActive()) << "the winner";
}

// The last two tanks lose their last lives together: the match still has exactly one winner, who played.
TEST_F(Ricochet, TheLastTwoTanksGoingOutTogetherLeaveOneWinner) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        Start(players);
        std::vector<int> winners;
        const Subscription heard =
            Manager().onGameOver.Subscribe([&](Ref<PlayerController> winner) { winners.push_back(winner->index); });
        // The comma keeps both calls in the loop body. With four players this removes seats 2 and
        // 3, leaving the same final pair as with two, where the loop does not run.
        for (int seat = 2; seat < players; ++seat) Tank(seat).SetLives(1), Hit(seat);
        RunFor(0.3f);
        Tank(0).SetLives(1);
        Tank(1).SetLives(1);
        Hit(0);
        // Seat 0 is hit 0.05 s earlier and so decides the match; the hit on seat 1 comes before
        // the end has settled and must not produce another winner.
        RunFor(0.05f);
        Hit(1);
        RunFor(1);
        ASSERT_EQ(winners.size(), 1u);
        EXPECT_EQ(winners[0], 1);
        EXPECT_EQ(Status(), "End");
    }
}

TEST_F(Ricochet, AHitOnATankWithNoLivesLeftCostsNothing) {
    Start(3);
    Tank(0).SetLives(1);
    Tank(1).SetLives(1);
    Hit(0);
    RunFor(0.05f);
    Hit(1);
    RunFor(0.2f);
    ASSERT_EQ(Status(), "End");
    ASSERT_EQ(Tank(1).lifeCount, 0) << "hit while the match was being decided, and left standing";
    // Noted with no lives left, so that the next hit can be shown to change neither lives nor
    // score.
    const int score = Manager().Scores.at(1);
    Hit(1);
    RunFor(1);
    EXPECT_EQ(Tank(1).lifeCount, 0);
    EXPECT_EQ(Manager().Scores.at(1), score);
}

TEST_F(Ricochet, RespawnsAlternateBetweenATanksTwoSpawnPoints) {
    Start(2);
    const PlayerPhysicsController& physics = *Tank(0).pPhysics;
    const auto at = [](const Ref<Object>& point) {
        return Length(Tank(0).transform().Position() - point->Position()) < 0.01f;
    };
    EXPECT_TRUE(at(physics.SpawnPosition)) << "the match's first respawn";
    for (const bool second : {true, false, true}) {
        Hit(0);
        ASSERT_TRUE(RunUntil([] { return Tank(0).IsStatusEqualsTo(PlayerStatus::Play); }, 3));
        EXPECT_TRUE(at(second ? physics.SpawnPosition2 : physics.SpawnPosition));
        // Refills the lives, since the third hit of this loop would otherwise eliminate the tank
        // instead of respawning it.
        Tank(0).SetLives(3);
    }
}

TEST_F(Ricochet, EveryMatchHasTwoObstaclePiecesTurnedByTheirDirectionAndThreeOrFourCrates) {
    for (const int players : {2, 3, 4}) {
        Start(players);
        RunFor(0.5f);
        const std::vector<Ref<WallParent>> pieces = scenes::Active().FindAll<WallParent>();
        ASSERT_EQ(pieces.size(), 2u);
        for (const Ref<WallParent>& piece : pieces) {
            // The piece on the left turns by +90 degrees for Right, the one on the right the other way.
            const bool first = piece->object().Parent()->name == "ObstacleSpawnLeft";
            const bool right = piece->direction == WallDirection::Right;
            // Left piece with Right gives +90 and without it -90; right piece with Right gives -90
            // and without it +90.
            const float turn = (first == right) ? 90.0f : -90.0f;
            const Vec3 expected = AngleAxis(turn, kUp) * kRight;
            // Comparing directions avoids the ambiguity of angles, where -90 and 270 mean the same
            // turn.
            EXPECT_NEAR(Dot(piece->transform().Right(), expected), 1, 1e-3f);
        }

        const std::vector<Ref<Crate>> crates = scenes::Active().FindAll<Crate>();
        EXPECT_GE(crates.size(), 3u);
        EXPECT_LE(crates.size(), 4u);
        for (const Ref<Crate>& crate : crates) {
            const Vec3 at = crate->transform().Position();
            EXPECT_TRUE(at.x >= kCrateLeft && at.x <= kCrateRight && at.z >= kCrateNear && at.z <= kCrateFar);
        }
    }
}

}  // namespace
}  // namespace kb::TankPixel
