/*
 * Follows a ship's lives through a whole match: the paused opening, hits, the way back to the
 * spawn point, elimination, the decision and the end panel. The tests act through Hit, FireAt or a
 * thrown body, let game time run, and then read status, scores, heart icons and sounds. Several of
 * them write Scores directly to bring a ship to its last life; that leaves the heart icons as they
 * were. TakeSounds empties the record of sounds, so it has to come before the step whose sounds
 * are counted.
 */
#include "tests/games/buttons/ZuvurAruroz/ScuffleTest.h"

namespace kb::ZuvurAruroz {
namespace {

TEST_F(Scuffle, TheMatchOpensPausedAndPlaysAQuarterOfASecondLater) {
    // Launch instead of Start, because Start runs on past the opening pause. Scores has four
    // entries even with three ships, and the seat that is not in play holds 5 as well.
    Launch(2, 3);
    EXPECT_EQ(Status(), "Pause");
    EXPECT_EQ(Manager().Scores.size(), 4u);
    RunFor(0.2f);
    EXPECT_EQ(Status(), "Pause");
    // The checks stand at 0.2 s and 0.3 s, one on either side of the quarter second.
    RunFor(0.1f);
    EXPECT_EQ(Status(), "Play");
    EXPECT_EQ(Manager().PlayerCount, 3);
    EXPECT_EQ(Manager().Scores, (std::vector<int>{5, 5, 5, 5}));
    EXPECT_FALSE(Ship(3).object().IsActive());
    EXPECT_FALSE(Ship(3).buttonParent->IsActive());
}

TEST_F(Scuffle, ARestartFromThePanelPlaysAgainForAsManyShips) {
    Start(3);
    Hit(0);
    PressBack();
    RunFor(0.2f);
    // The count is taken before the tap, so the wait can end only on a scene load that comes after
    // it.
    const int loads = SceneLoads();
    Tap("RestartButton");
    ASSERT_TRUE(RunUntil([&] { return SceneLoads() > loads; }, 2));
    RunUntilPlay();
    EXPECT_EQ(Manager().PlayerCount, 3);
    EXPECT_TRUE(Ship(2).object().IsActive());
    EXPECT_FALSE(Ship(3).object().IsActive());
    EXPECT_EQ(Manager().Scores[0], 5) << "a fresh match";
}

TEST_F(Scuffle, TheStartHintShowsForAboutFourSecondsOnlyForThePlayingSeats) {
    Launch(2, 2);
    ASSERT_TRUE(RunUntil([] { return Status() == "Play"; }, 1));
    // The three checks fall 0.15 s, 3.55 s and 4.3 s after play begins: shown, shrunk to almost
    // nothing, and switched off.
    RunFor(0.15f);
    EXPECT_TRUE(Ship(0).fingerTapParent->IsActive());
    EXPECT_TRUE(Ship(1).fingerTapParent->IsActive());
    EXPECT_FALSE(Ship(2).fingerTapParent->IsActive());
    RunFor(3.4f);
    EXPECT_LT(Ship(0).fingerTapParent->LocalScale().x, 0.05f) << "shrunk away";
    RunFor(0.75f);
    EXPECT_FALSE(Ship(0).fingerTapParent->IsActive());
}

TEST_F(Scuffle, AShipsOwnShotsAreHarmlessAndTwoQuickHitsCostOneLife) {
    Start(2);
    // Owner and target are the same ship. The shot starts 2.5 units away at 20 units a second, so
    // it arrives within an eighth of a second and the half second covers the whole flight.
    FireAt(0, 0);
    RunFor(0.5f);
    EXPECT_EQ(Manager().Scores[0], 5);
    EXPECT_TRUE(Ship(0).IsStatusEqualsTo(PlayerStatus::Start));

    TakeSounds();
    // A Ref tests false once its object is destroyed, which is how the test sees that the ship
    // used up the shot.
    const Ref<Bullet> shot = FireAt(1, 0);
    RunFor(0.1f);
    EXPECT_TRUE(Ship(0).IsStatusEqualsTo(PlayerStatus::Die));
    EXPECT_FALSE(shot) << "the ship that was hit took the shot";
    // This shot meets a ship that is still exploding. It is heard like the first, so both sounds
    // count 2, but the score falls just once, from 5 to 4. Hearts go from the highest index down:
    // icon 4 is lost and icon 3 stays.
    FireAt(1, 0);
    RunFor(0.4f);
    EXPECT_EQ(Manager().Scores[0], 4);
    EXPECT_TRUE(IsLost(0, 4));
    EXPECT_FALSE(IsLost(0, 3));
    EXPECT_EQ(TimesHeard("hit"), 2);
    EXPECT_EQ(TimesHeard("explosion"), 2);
}

TEST_F(Scuffle, AHitShipComesBackAtItsSpawnPointAsItStartedAndStillDriving) {
    Start(2);
    const Vec3 spawn = At(0);
    // The quarter is pressed and not released, so the ship is driving when it is hit.
    Quarter(0, true);
    RunFor(0.5f);
    Hit(0);
    EXPECT_TRUE(Ship(0).IsStatusEqualsTo(PlayerStatus::Die));
    // The checks fall 0.6 s, 0.8 s and 1.1 s after the hit: still exploding, back in the Start
    // status, and grown to full size.
    RunFor(0.6f);
    EXPECT_TRUE(Ship(0).IsStatusEqualsTo(PlayerStatus::Die)) << "still on the way back";
    RunFor(0.2f);
    EXPECT_TRUE(Ship(0).IsStatusEqualsTo(PlayerStatus::Start));
    EXPECT_LT(Length(At(0) - spawn), 0.3f);
    EXPECT_GT(Dot(Ship(0).transform().Forward(), Physics(0).StartRot * kForward), 0.999f);
    EXPECT_TRUE(Drive(0).performed) << "its driving state survives";
    RunFor(0.3f);
    EXPECT_NEAR(Ship(0).transform().LocalScale().x, 1, 1e-3f);
}

TEST_F(Scuffle, TheFifthLifeLostTakesTheShipOutAndWithThreeTheSecondOutDecides) {
    Start(3);
    std::vector<int> winners;
    const Subscription heard =
        Manager().onGameOver.Subscribe([&](Ref<PlayerController> winner) { winners.push_back(winner->index); });
    // Four hits take the score from 5 to 1. Each has to wait for the ship's return, because a hit
    // on an exploding ship costs no life.
    for (int life = 0; life < 4; ++life) {
        Hit(2);
        ASSERT_TRUE(RunUntilBack(2));
    }
    TakeSounds();
    Hit(2);
    // At 0.3 s the ship is out but still on the field; by 0.8 s its object is off. Control and
    // hearts go first, the ship itself later.
    RunFor(0.3f);
    EXPECT_TRUE(Ship(2).IsStatusEqualsTo(PlayerStatus::Eliminated));
    EXPECT_EQ(Manager().Scores[2], 0);
    EXPECT_FALSE(Ship(2).buttonParent->IsActive()) << "its hearts go with its control";
    EXPECT_TRUE(Ship(2).buttonsDead->IsActive());
    EXPECT_TRUE(Ship(2).object().IsActive());
    RunFor(0.5f);
    EXPECT_FALSE(Ship(2).object().IsActive());
    EXPECT_EQ(TimesHeard("eliminated"), 1);
    RunFor(1);
    EXPECT_FALSE(Ship(2).object().IsActive()) << "an eliminated ship stays gone";

    // Ship 2 is already out, so with ship 0 on its last life the next hit leaves ship 1 alone and
    // decides the match.
    Manager().Scores[0] = 1;
    Hit(0);
    RunFor(1);
    ASSERT_EQ(winners, std::vector<int>{1});
    EXPECT_EQ(Status(), "End");
    EXPECT_EQ(TimesHeard("over"), 1);
    EXPECT_TRUE(RunUntilOver(6));
    EXPECT_EQ(TimesHeard("victory"), 1);
    EXPECT_FALSE(IsLost(0, 0)) << "the hearts are mended under the end panel";
}

// The last two ships lose their last lives within half a second: one of them wins, once, and the match ends.
TEST_F(Scuffle, TheLastTwoShipsGoingOutTogetherLeaveOneWinner) {
    // With four ships, seats 2 and 3 are put out first, so both rounds come down to seats 0 and 1.
    // With two, the loop over the extra seats does nothing.
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        Start(players);
        std::vector<int> winners;
        const Subscription heard =
            Manager().onGameOver.Subscribe([&](Ref<PlayerController> winner) { winners.push_back(winner->index); });
        for (int seat = 2; seat < players; ++seat) Manager().Scores[seat] = 1, Hit(seat);
        RunFor(1);
        Manager().Scores[0] = Manager().Scores[1] = 1;
        Hit(1);
        // A ship that is out is still on the field 0.3 s after its last hit, so the second hit
        // lands while seat 1 is leaving.
        RunFor(0.3f);
        Hit(0);
        RunFor(1);
        ASSERT_EQ(winners, std::vector<int>{0}) << "the ship that went out second is left standing";
        EXPECT_EQ(Status(), "End");
        EXPECT_TRUE(Ship(0).object().IsActive());
        EXPECT_TRUE(RunUntilOver(6));
    }
}

TEST_F(Scuffle, AHitOnAShipWithNoLivesLeftCostsNothing) {
    Start(2);
    // The zero is written without an elimination, so the ship still flies and its hearts are
    // whole. The hit must neither take the score below zero nor mark a heart.
    Manager().Scores[1] = 0;
    Hit(1);
    RunFor(1);
    EXPECT_EQ(Manager().Scores[1], 0);
    EXPECT_FALSE(IsLost(1, 0));
    EXPECT_TRUE(Ship(1).IsStatusEqualsTo(PlayerStatus::Start)) << "it explodes and comes back, and is not out";
    EXPECT_EQ(Status(), "Play");
}

TEST_F(Scuffle, TwoShipsThatTouchAreEachThrownBackAlongTheirOwnHeading) {
    Start(2);
    // Ship 0 stands still facing up the field, and ship 1 comes at it from the right at 6 units a
    // second. A push away from the other ship would go sideways, so a velocity of less than -1
    // along z shows that the heading sets the direction.
    Ship(0).transform().SetPosition({-1.2f, 0, 0});
    Ship(1).transform().SetPosition({1.2f, 0, 0});
    Ship(0).transform().LookAt({-1.2f, 0, 5});
    Ship(1).transform().LookAt({-5, 0, 0});
    Drive(0).body->Stop();
    Drive(1).body->SetVelocity({-6, 0, 0});
    TakeSounds();
    ASSERT_TRUE(RunUntil([this] { return TimesHeard("bell") > 0; }, 1));
    EXPECT_EQ(TimesHeard("bell"), 2);
    EXPECT_LT(Dot(Drive(0).body->Velocity(), kForward), -1) << "the first is pushed back along its own heading";
    EXPECT_TRUE(Physics(0).clashSmoke->IsEmitting());
}

// It drifts on through its celebration, and the screen wraps it as in play.
TEST_F(Scuffle, TheWinnerDriftingOffAnEdgeAfterTheDecisionComesBackOnTheOtherSide) {
    Start(2);
    Manager().Scores[1] = 1;
    Hit(1);
    ASSERT_TRUE(RunUntil([] { return Status() == "End"; }, 2));
    const TeleportPoints& points = *Drive(0).points;
    // Half a unit inside the top line and moving up at 6 units a second, the ship crosses the edge
    // soon after the decision, well before the end panel.
    Ship(0).transform().SetPosition({0, 0, points.TOP->Position().z - 0.5f});
    Drive(0).body->SetVelocity({0, 0, 6});
    ASSERT_TRUE(RunUntilOver(6));
    EXPECT_GT(At(0).z, points.BOTTOM->Position().z);
    EXPECT_LT(At(0).z, 0) << "it came back at the bottom";
}

TEST_F(Scuffle, TheWinnerTurnsAndFiresTwoVolleysBeforeTheEndPanel) {
    Start(2);
    Manager().Scores[1] = 1;
    Hit(1);
    ASSERT_TRUE(RunUntil([] { return Status() == "End"; }, 2));
    TakeSounds();
    RunFor(3.2f);
    // Two volleys of five rounds from two guns make 2 x 5 x 2 = 20. The record was emptied after
    // the decision, so earlier sounds do not count.
    EXPECT_EQ(TimesHeard("shoot"), 20) << "ten rounds from two guns";
    EXPECT_EQ(TimesHeard("gameoverEkstra"), 1);
    EXPECT_FALSE(playtest::ShowsEndPanel());
    EXPECT_TRUE(RunUntilOver(3));
}

}  // namespace
}  // namespace kb::ZuvurAruroz
