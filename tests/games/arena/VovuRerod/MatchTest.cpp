/*
 * Checks the course of a Frost and Fire match: the opening, a death and its timing, the
 * celebration, the pause and a restart. Deaths are brought about with Kill, and times are measured
 * in scene seconds from the moment the status turns to Die or a winner is known. The status stays
 * Play after the decision, so the end is read from Winners and the end panel instead.
 */
#include "core/GameSettings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "tests/games/arena/VovuRerod/FrostAndFire.h"

namespace kb::VovuRerod {
namespace {

class FrostAndFireMatch : public FrostAndFire {
protected:
    // A fireball, so that the death starts at once.
    void Kill(int seat, int by) {
        ThrowInto(seat, by, 3, true);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([seat] { return Player(seat).IsStatusEqualsTo(PlayerStatus::Die); }, 1));
    }
};

TEST_F(FrostAndFireMatch, StartsInPlayWithFullLivesAndTheCameraFromAbove) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        Launch(10, players);
        EXPECT_EQ(Status(), "Play");
        float steepest = 0;
        // The condition never holds, so this runs the full 1.1 seconds and serves to sample the
        // camera's tilt on the way. A tilt of 90 degrees looks straight down.
        RunUntil(
            [&] {
                steepest = std::max(steepest, Camera::Main()->transform().LocalEuler().x);
                return false;
            },
            1.1f);
        EXPECT_GT(steepest, 85);
        // Unused slots exist too and must be switched off; the remaining checks apply to seats in
        // play.
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(Player(seat).object().IsActive(), seat < players) << seat;
            if (seat >= players) continue;
            EXPECT_EQ(LivesShown(seat), 3) << seat;
            EXPECT_EQ(Body(seat).HitCount, 3) << seat;
            EXPECT_FALSE(Body(seat).fireCharchter->IsSwitchedOn()) << seat;
            EXPECT_FALSE(Player(seat).rigbuilder->IsEnabled()) << seat;
        }
        EXPECT_EQ(Manager().TotalPlayerCount, players);
        EXPECT_TRUE(ShowsButton("MenuButton"));
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(FrostAndFireMatch, TheLoserGoesAboutASecondAfterTheHitAndTheMatchStaysInPlay) {
    Start(2);
    Kill(0, 1);
    const float hit = SceneSeconds();
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Eliminated); }, 2));
    // The loser is eliminated about 1 second after the hit, and the object is switched off about a
    // quarter of a second later.
    EXPECT_NEAR(SceneSeconds() - hit, 1, 0.1f);
    ASSERT_TRUE(RunUntil([] { return !Player(0).object().IsActive(); }, 1));
    EXPECT_NEAR(SceneSeconds() - hit, 1.25f, 0.1f);
    RunFrames();
    ASSERT_TRUE(Winners());
    EXPECT_EQ(*Winners(), std::vector<int>{2});

    EXPECT_EQ(Status(), "Play");
    // This flag stops the winner from making more balls.
    EXPECT_TRUE(Body(1).BallAsil);
    EXPECT_FALSE(Player(1).object().Get<BoxCollider>()->IsEnabled());
    EXPECT_TRUE(Player(1).anim->GetBool("Win"));
    EXPECT_TRUE(Player(0).anim->GetBool("Lose"));
    EXPECT_TRUE(Player(2).anim->GetBool("Lose"));  // Every other slot, in play or not.
    EXPECT_EQ(TimesHeard("victory"), 1);
    EXPECT_TRUE(ShowsButton("MenuButton"));

    // A second request for the loser, or any after the decision, changes nothing.
    Manager().EliminateThePlayer(Player(0));
    Manager().EliminateThePlayer(Player(1));
    EXPECT_EQ(Manager().EliminatedPlayers.size(), 1u);
    EXPECT_TRUE(Player(1).IsStatusEqualsTo(PlayerStatus::Play));
    EXPECT_TRUE(RunUntilOver(4.5f));
}

TEST_F(FrostAndFireMatch, ThePauseWorksThroughTheCelebrationAndLeavesTheWinnerAlone) {
    Start(3);
    Kill(0, 1);
    // Shorter than the second an elimination takes, so the two deaths overlap.
    RunFor(0.3f);
    Kill(2, 1);
    ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 3));
    EXPECT_EQ(*Winners(), std::vector<int>{2});
    const float over = SceneSeconds();
    Tap("MenuButton");
    RunFor(0.5f);
    EXPECT_EQ(Status(), "Pause");
    EXPECT_TRUE(ShowsText("PAUSED"));
    // The wait for the end panel runs on through the pause: it still comes about 4 seconds after
    // the decision.
    ASSERT_TRUE(RunUntil([] { return playtest::ShowsEndPanel(); }, 4.5f));
    EXPECT_NEAR(SceneSeconds() - over, 4, 0.2f);
    PressBack();
    RunFor(0.5f);
    EXPECT_EQ(Status(), "Play");
    EXPECT_FALSE(playtest::ShowsEndPanel());
    EXPECT_TRUE(ShowsButton("MenuButton"));

    const Vec3 from = PositionOf(1);
    // A second and a half of steering would normally bring a ball after the first second; the
    // winner walks but gets none.
    fingers().SteerAlong(1, kForward);
    RunFor(1.5f);
    EXPECT_GT(PositionOf(1).z - from.z, 5);
    EXPECT_FALSE(Held(1));
}

TEST_F(FrostAndFireMatch, WalkingLeavesPrintsInTheSnow) {
    Start(2);
    ParticleSystem& prints = *Player(0).pMovement->footsteps->object().Get<ParticleSystem>();
    RunFor(0.5f);
    // Standing still leaves no prints, so those counted later come from the walk.
    EXPECT_EQ(prints.ParticleCount(), 0);
    fingers().SteerAlong(0, kRight);
    RunFor(0.8f);
    EXPECT_TRUE(Player(0).pMovement->footsteps->isActive);
    EXPECT_GE(prints.ParticleCount(), 2);
    fingers().Lift(0);
    RunFor(0.2f);
    EXPECT_FALSE(Player(0).pMovement->footsteps->isActive);
}

TEST_F(FrostAndFireMatch, RestartStartsAFreshMatchWithTheSameCount) {
    Start(3);
    Kill(0, 1);
    // Long enough for the elimination to finish, at about 1.25 seconds, so the restart has
    // something to clear. Two players are left, so the match is not yet decided.
    RunFor(1.5f);
    Tap("MenuButton");
    RunFor(0.5f);
    Tap("RestartButton");
    RunUntilPlay();
    RunFor(0.5f);
    EXPECT_TRUE(Manager().EliminatedPlayers.empty());
    EXPECT_EQ(Manager().TotalPlayerCount, 3);
    EXPECT_EQ(LivesShown(0), 3);
}

}  // namespace
}  // namespace kb::VovuRerod
