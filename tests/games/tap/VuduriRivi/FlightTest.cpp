#include "tests/games/tap/VuduriRivi/RocketRace.h"

namespace kb::VuduriRivi {
namespace {

using Flight = RocketRace;

// During the first countdown the rockets are neither held nor on their base, and yet they wait at their corners.
TEST_F(Flight, NoRocketDriftsBehindItsBaseLine) {
    Launch(21, 2);
    RunFor(0.3f);
    Tap("Players2");
    RunFor(1.5f);
    EXPECT_EQ(Rocket(0).GetStatus(), PlayerStatus::Start);
    EXPECT_NEAR(Ahead(0), 0, 1e-3f);
    RunUntilPlay();
    ClearBelts();
    RunFor(1);
    for (const int seat : {0, 1}) EXPECT_NEAR(Ahead(seat), 0, 1e-3f) << seat;
}

TEST_F(Flight, AHeldRocketFliesAtItsSpeedAndDriftsBackToItsPadWhenLetGo) {
    Start(2);
    ClearBelts();
    Press(0);
    RunFor(1);
    const float speed = Rocket(0).pMovement->moveSpeed;
    EXPECT_NEAR(Ahead(0), speed, 0.15f);
    EXPECT_NEAR(Ahead(1), 0, 1e-3f);  // Nobody holds its quarter.

    Release(0);
    RunFor(0.5f);
    EXPECT_NEAR(Ahead(0), speed / 2, 0.15f);
    RunFor(1.5f);
    // Stopped by its base line's trigger, just in front of its pad.
    EXPECT_EQ(Rocket(0).GetStatus(), PlayerStatus::onBase);
    EXPECT_GE(Ahead(0), 0);
    EXPECT_LT(Ahead(0), 1.2f);
    const float stopped = Ahead(0);
    RunFor(1);
    EXPECT_FLOAT_EQ(Ahead(0), stopped);
}

TEST_F(Flight, ARocketOnItsBaseFliesOnWhileHeldAndStaysWhereItIsLetGo) {
    Start(2);
    ClearBelts();
    Rocket(0).SetStatusTo(PlayerStatus::onBase);
    Press(0);
    RunFor(0.5f);
    Rocket(0).SetStatusTo(PlayerStatus::onBase);  // As when it passes its stopper while held.
    RunFor(0.5f);
    const float held = Ahead(0);
    EXPECT_NEAR(held, Rocket(0).pMovement->moveSpeed, 0.2f);
    input::PointerUp(1);
    RunFor(1);
    EXPECT_NEAR(Ahead(0), held, 0.1f);
}

struct Hits {
    int meteors;
    bool mine;
    float shieldAfter;
    bool blownUp;
};

TEST_F(Flight, MeteorsWearTheShieldAndSixOfThemOrOneMineBlowTheRocketUp) {
    for (const Hits& hits : {Hits{1, false, 5 / 6.0f, false}, Hits{5, false, 1 / 6.0f, false}, Hits{6, false, 1, true},
                             Hits{0, true, 1, true}}) {
        SCOPED_TRACE(testing::Message() << hits.meteors << " meteors, mine " << hits.mine);
        Start(2);
        ClearBelts();
        for (int hit = 0; hit < hits.meteors; ++hit) PutObstacle(Meteor(0), AlongWay(0, 2 + 1.8f * hit));
        if (hits.mine) PutObstacle(Mine(), AlongWay(0, 3));
        Press(0);
        const float distance = hits.mine ? 3.0f : 2 + 1.8f * (hits.meteors - 1);
        const auto isBlownUp = [&] { return Rocket(0).object().Get<RigidBody>()->isKinematic; };
        if (hits.blownUp) {
            ASSERT_TRUE(RunUntil(isBlownUp, distance / Rocket(0).pMovement->moveSpeed + 0.1f));
            Release(0);  // Back through what it met: once blown up, nothing more hits it.
            RunFor(0.3f);
            EXPECT_TRUE(isBlownUp());
            EXPECT_FLOAT_EQ(Rocket(0).shieldImage->fillAmount, 0);
            RunFor(1);
            EXPECT_NEAR(Ahead(0), 0, 1e-3f);  // Back at its pad, with its status as it was.
            EXPECT_EQ(Rocket(0).transform().LocalScale(), kOne);
            EXPECT_EQ(Rocket(0).GetStatus(), PlayerStatus::onBase);
        } else {
            RunFor(distance / Rocket(0).pMovement->moveSpeed + 0.1f);
            EXPECT_FALSE(isBlownUp());
        }
        EXPECT_NEAR(Rocket(0).shieldImage->fillAmount, hits.shieldAfter, 1e-4f);
        EXPECT_EQ(Rocket(0).lifeCount, std::round(hits.shieldAfter * 6));
        ASSERT_TRUE(ReturnToMenu());
    }
}

// The scene's pilot, left alone for a race, waits for gaps and gets there.
TEST_F(Flight, TheBeltsLeaveGapsForARocketThatWaits) {
    Launch(21, 2);
    PilotOn(0);
    EXPECT_TRUE(RunUntil([this] { return IsOver(); }, 240));
    EXPECT_EQ(*Winners(), std::vector<int>{1});
}

}  // namespace
}  // namespace kb::VuduriRivi
