/*
 * Plays Virazoru matches for two to four players, from the countdown through blasts and the
 * decision to the celebration, with pauses between. Most tests call Start, which returns once the
 * ball has settled and the earlier sounds are taken, and then drop the ball on a field or tell the
 * manager to eliminate a tank. Seats count from 0 but Winners holds numbers from 1, so seat 0 wins
 * as 1. A test that loops over player counts goes back to the menu before it launches again.
 */
#include "core/GameSettings.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "tests/games/tap/Virazoru/BombBounce.h"

namespace kb::Virazoru {
namespace {

using Match = BombBounce;

TEST_F(Match, CountsDownAndSetsOutTheChosenTanksTheirFieldsAndWalls) {
    for (const int players : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        Launch(20, players);
        RunUntilPlay();
        EXPECT_EQ(TimesHeard("tick"), 1);
        EXPECT_EQ(TimesHeard("tick2"), 1);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            PlayerController& tank = Tank(seat);
            EXPECT_EQ(tank.object().IsActive(), seat < players) << seat;
            EXPECT_EQ(tank.IsStatusEqualsTo(PlayerStatus::Play), seat < players) << seat;
            // A seat that sits out has its field closed, unless its side's other tank guards it.
            EXPECT_EQ(tank.frontWall->IsActive(), seat >= players && players > 2) << seat;
            // With two players tank 0 guards fields 0 and 3 and tank 1 guards fields 1 and 2,
            // which shows in the colour of the field. With more, each seat has its own.
            const int guard = players == 2 ? (seat == 0 || seat == 3 ? 0 : 1) : seat;
            EXPECT_EQ(tank.playerFields.at(0)->material->color, Tank(guard).colors.top) << seat;
            if (seat < players) {
                // One of two tanks stands in the middle of its side, as it guards both fields
                // there.
                EXPECT_FLOAT_EQ(tank.transform().Position().z, players == 2 ? 0 : tank.playerSpawnOffset);
            }
        }
        for (const Ref<Object>& wall : Manager().midWalls) EXPECT_EQ(wall->IsActive(), players > 2);
        ASSERT_TRUE(ReturnToMenu());
        // The tick counts above are exact, so sounds of this round must not reach the next.
        TakeSounds();
    }
}

TEST_F(Match, TheMenuButtonStaysThroughTheCountdownThePauseAndTheEnd) {
    Launch(20, 2);
    ASSERT_TRUE(RunUntil([] { return Status() == "CountDown"; }, 1));
    EXPECT_TRUE(ShowsButton("MenuButton"));
    RunUntilPlay();
    // With two players a blast on field 1 puts tank 1 out and so ends the match.
    ExpectTheMenuButtonToStayToTheEnd([this] { DropBallOnField(1); });
    EXPECT_TRUE(ShowsText("Bomb Bounce"));
}

// One case of the test below. Field and guard differ only with two players, where field 2 belongs
// to seat 1 and field 3 to seat 0.
struct Blast {
    int players;
    int field;
    int out;  // The seat that guards it.
};

TEST_F(Match, ABlastOnAFieldPutsItsGuardOutAndClosesTheFieldWhenThreeOrMorePlay) {
    for (const Blast& blast : {Blast{2, 2, 1}, Blast{2, 3, 0}, Blast{3, 0, 0}, Blast{4, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << blast.players << " players, field " << blast.field);
        Start(blast.players);
        DropBallOnField(blast.field);
        ASSERT_TRUE(RunUntil([] { return !Manager().EliminatedPlayers.empty(); }, 1));
        EXPECT_EQ(EliminatedSeats(), std::vector<int>{blast.out});
        PlayerController& out = Tank(blast.out);
        EXPECT_TRUE(out.IsStatusEqualsTo(PlayerStatus::Eliminated));
        EXPECT_TRUE(out.pPhysics->didExplode);
        EXPECT_TRUE(out.buttonsDead->IsActive());
        EXPECT_FALSE(out.buttonParent->IsActive());
        EXPECT_EQ(out.frontWall->IsActive(), blast.players > 2);
        EXPECT_EQ(TimesHeard("frontWallPlacement"), blast.players > 2 ? 1 : 0);
        // Its pieces fly apart.
        for (const Ref<RigidBody>& piece : out.pPhysics->bodies) EXPECT_FALSE(piece->isKinematic);

        RunFor(0.3f);
        // One tank out of three or four leaves at least two, so nothing is decided yet.
        EXPECT_EQ(Winners().has_value(), blast.players == 2);
        if (blast.players == 2) {
            // The number of the seat that is left: with seat 1 out it is 1, with seat 0 out it is
            // 2.
            EXPECT_EQ(*Winners(), std::vector<int>{2 - blast.out});
        }
        if (blast.players > 2) {
            RunFor(4.5f);
            // The list keeps its slot for the seat, but the Ref in it turns false once the tank is
            // destroyed.
            EXPECT_FALSE(Manager().Players[blast.out]) << "the wreck is cleared away";
        }
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(Match, TheBombIsReplacedAfterEachBlast) {
    // Three players, so that the blast leaves two and the match goes on with a new bomb.
    Start(3);
    const Ref<Ball> first = TheBall();
    DropBallOnField(1);
    ASSERT_TRUE(RunUntil([&] { return first->didExplode; }, 1));
    EXPECT_EQ(TimesHeard("explosionBall"), 1);
    EXPECT_TRUE(first->PatlamaEfckt->IsActive());
    // The spent bomb must still exist after 1.2 s and be gone 0.1 s later.
    RunFor(1.2f);
    EXPECT_TRUE(first);
    RunFor(0.1f);
    EXPECT_FALSE(first);
    const Ref<Ball> next = TheBall();
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->didExplode);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(next->transform().LocalScale().x, 1);
}

TEST_F(Match, IsDecidedOnceAndNeverLeavesNobody) {
    Start(3);
    int decisions = 0;
    const Subscription counted = MatchState::onDecided.Subscribe([&](std::vector<int>) { ++decisions; });
    // The second call leaves one tank and settles the match, so the third must change nothing:
    // seats 0 and 1 are out and seat 2 wins as number 3.
    for (int seat = 0; seat < 3; ++seat) Manager().EliminateThePlayer(Manager().Players[seat]);
    RunFor(0.5f);
    EXPECT_EQ(EliminatedSeats(), (std::vector<int>{0, 1}));
    EXPECT_EQ(decisions, 1);
    ASSERT_TRUE(Winners().has_value());
    EXPECT_EQ(*Winners(), std::vector<int>{3});
    EXPECT_EQ(Status(), "End");
}

TEST_F(Match, CelebratesInSlowMotionAroundTheWinnerAndSilencesTheEffectsUntilTheSceneIsLeft) {
    Start(2);
    // Read before the match ends, because the celebration leaves the volume at 0 and the restart
    // has to bring this value back.
    const float setting = GameSettings::Instance()->mainGameVolume;
    DropBallOnField(1);
    ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 1));
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(time::Scale(), 0.5f);
    EXPECT_TRUE(Tank(0).IsStatusEqualsTo(PlayerStatus::Win));
    EXPECT_EQ(TimesHeard("cheer"), 1);
    EXPECT_GE(TimesHeard("shoot"), 5) << "the winner's volley";
    const Camera& camera = *Camera::Main();
    EXPECT_TRUE(camera.WorldToViewport(Tank(0).transform().Position()).x > 0.1f);
    EXPECT_TRUE(camera.WorldToViewport(Tank(0).transform().Position()).x < 0.9f);

    // The back key does not pause, but brings the camera home while it circles.
    PressBack();
    EXPECT_EQ(Status(), "End");

    ASSERT_TRUE(RunUntilOver(10));
    EXPECT_FLOAT_EQ(time::Scale(), 1);
    EXPECT_FLOAT_EQ(GameSettings::Instance()->mainGameVolume, 0);
    EXPECT_TRUE(ShowsText("Bomb Bounce"));
    EXPECT_FALSE(ShowsButton("Continue"));

    Tap("Restart");
    RunUntilPlay();
    EXPECT_FLOAT_EQ(GameSettings::Instance()->mainGameVolume, setting);
    EXPECT_FALSE(Winners().has_value());
}

TEST_F(Match, PausingHoldsTheBombAndTakesTheCameraHome) {
    Start(2);
    Object& camera = Camera::Main()->object();
    const Vec3 home = camera.Position();
    camera.SetPosition(home + Vec3{5, 0, 0});
    // At this speed a bomb that was not held would travel about 2.4 units in the 0.6 s below, far
    // beyond the 0.02 allowed.
    TheBall()->body->SetVelocity({4, 0, 0});
    PressBack();
    EXPECT_EQ(Status(), "Pause");
    const Vec3 held = TheBall()->transform().Position();
    RunFor(0.6f);
    EXPECT_NEAR(Length(camera.Position() - home), 0, 1e-3f);
    EXPECT_NEAR(Length(TheBall()->transform().Position() - held), 0, 0.02f) << "the bomb waits on the slope";
    PressBack();
    EXPECT_EQ(Status(), "Play");
    // Start took the earlier sounds, so these counts cover the pause and the return together.
    EXPECT_EQ(TimesHeard("start"), 1);
    EXPECT_EQ(TimesHeard("fight"), 1);
}

}  // namespace
}  // namespace kb::Virazoru
