/*
 * Plays the four-seat yard match through hits, respawns, pauses and the final decision, and checks
 * that animation, movement, footsteps and dust agree with the match status. Tests steer with the
 * shared fingers and advance with Step, which keeps a held stick held from frame to frame. Where
 * silence is expected, the footstep count is taken first and compared after a further wait, so a
 * single late step would show.
 */
#include "tests/games/arena/family/Yard.h"

namespace kb::Yard {
namespace {

using ArenaPlayers = YardTest;

TEST_F(ArenaPlayers, AHitReachesTheAnimatorWhileTheCharacterIdlesOrWalks) {
    // Seat index 1 walks while index 0 gets no input, so the hit below is tried from both animator
    // states.
    fingers.Steer(1, {1, 0});
    Step(0.5f);
    ASSERT_EQ(AnimatorOf(1).CurrentState().name, "Walking");
    ASSERT_EQ(AnimatorOf(0).CurrentState().name, "Idle");
    for (const int seat : {0, 1}) {
        players[seat]->pPhysics->onHit.Raise();
        EXPECT_TRUE(AnimatorOf(seat).GetBool("isDead")) << seat;
    }
    Step(0.2f);
    for (const int seat : {0, 1}) {
        ASSERT_EQ(AnimatorOf(seat).CurrentState().name, "Dead") << seat;
        // The Dead state no longer listens.
        AnimatorOf(seat).SetBool("isDead", false);
        players[seat]->pPhysics->onHit.Raise();
        EXPECT_FALSE(AnimatorOf(seat).GetBool("isDead")) << seat;
    }
}

TEST_F(ArenaPlayers, ARespawnGrowsTheCharacterAtItsStartPose) {
    PlayerController& player = *players[2];
    const Vec3 start = PositionOf(2);
    const Quat facing = player.transform().Rotation();
    player.transform().SetPosition({3, 0, -2});
    player.transform().SetEuler({0, 77, 0});
    player.SetStatusTo(PlayerStatus::Die);
    // The respawn below has to bring back both statuses: the player from Die and the manager from
    // Respawn.
    manager->SetStatusTo(GameStatus::Respawn);

    player.pPhysics->RespawnWithoutWait();
    EXPECT_TRUE(Near(PositionOf(2), start));
    // Comparing the forward vectors avoids a false mismatch, since a quaternion and its negation
    // describe the same rotation.
    EXPECT_LT(AngleBetween(player.transform().Rotation() * kForward, facing * kForward), 0.01f);
    EXPECT_TRUE(player.IsStatusEqualsTo(PlayerStatus::Play));
    EXPECT_EQ(manager->GetStatus(), GameStatus::Play);
    // One frame into the growth the scale is still under half; a quarter of a second later it must
    // be exactly one, with no remainder left by the easing.
    RunFrames();
    EXPECT_LT(player.transform().LocalScale().x, 0.5f);
    RunFor(0.25f);
    EXPECT_EQ(player.transform().LocalScale(), kOne);
}

TEST_F(ArenaPlayers, ARespawnDuringAPauseWaitsForTheResume) {
    manager->Pause();
    // This player's respawn must not put a paused match back into play, so the status is checked
    // both before and after the resume.
    players[0]->pPhysics->RespawnWithoutWait();
    EXPECT_EQ(manager->GetStatus(), GameStatus::Pause);
    manager->Resume();
    EXPECT_EQ(manager->GetStatus(), GameStatus::Play);
}

// The steps stop with the match; a character must not go on walking on the spot, with its footsteps and its dust.
TEST_F(ArenaPlayers, WhenTheMatchIsDecidedTheWalkersStandIdleAndSilent) {
    for (int seat = 0; seat < kSeatCount; ++seat) fingers.Steer(seat, {seat % 2 ? 1.0f : -1.0f, 0});
    Step(0.5f);
    // Eliminating indices 0 to 2 leaves index 3 as the last one standing, which is why that seat
    // alone is expected in Win below.
    for (int seat = 0; seat < 3; ++seat) manager->EliminateThePlayer(players[seat]);
    ASSERT_TRUE(manager->IsDecided());
    // Gives the animators time to leave Walking before the footsteps are counted. The sticks stay
    // held, so it is the decision that stops the walkers, not a lack of input.
    Step(0.2f);
    PerSeat<int> footsteps;
    for (int seat = 0; seat < kSeatCount; ++seat) footsteps[seat] = players[seat]->footsteps;
    Step(1);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(testing::Message() << "seat " << seat + 1);
        EXPECT_EQ(AnimatorOf(seat).CurrentState().name, seat == 3 ? "Win" : "Idle");
        EXPECT_FALSE(players[seat]->pMovement->IsMoving());
        EXPECT_EQ(players[seat]->footsteps, footsteps[seat]);
        EXPECT_FALSE(players[seat]->pPhysics->FootDustPFX->IsSwitchedOn());
    }
}

// Behind the pause panel nobody walks on the spot; a stick that is still held walks its character on at the resume.
TEST_F(ArenaPlayers, DuringAPauseTheWalkersStandIdleAndSilentAndWalkOnWhenItResumes) {
    // Towards the middle of the yard, with room to go on after the resume.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        fingers.SteerAlong(seat, {PositionOf(seat).x > 0 ? -1.0f : 1.0f, 0, 0});
    }
    Step(0.3f);
    GUIController& gui = *scene().FindAll<GUIController>().at(0);
    gui.OpenMenuPanel();
    ASSERT_EQ(manager->GetStatus(), GameStatus::Pause);
    PerSeat<int> footsteps;
    PerSeat<Vec3> standing;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        footsteps[seat] = players[seat]->footsteps;
        standing[seat] = PositionOf(seat);
    }
    Step(3);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(testing::Message() << "seat " << seat + 1);
        EXPECT_EQ(AnimatorOf(seat).CurrentState().name, "Idle");
        EXPECT_FALSE(players[seat]->pMovement->IsMoving());
        EXPECT_EQ(players[seat]->footsteps, footsteps[seat]);
        EXPECT_FALSE(players[seat]->pPhysics->FootDustPFX->IsSwitchedOn());
        // Exact equality is intended: even a slight drift during the three seconds would fail.
        EXPECT_EQ(PositionOf(seat), standing[seat]);
    }

    // The same call that opened the panel closes it again and resumes the match.
    gui.OpenMenuPanel();
    ASSERT_EQ(manager->GetStatus(), GameStatus::Play);
    Step(0.2f);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(testing::Message() << "seat " << seat + 1);
        EXPECT_EQ(AnimatorOf(seat).CurrentState().name, "Walking");
        EXPECT_TRUE(players[seat]->pPhysics->FootDustPFX->IsSwitchedOn());
        // At about 10 units a second, the speed the steering tests measure, 0.2 s covers some 2
        // units, so 1 leaves room for the start.
        EXPECT_GT(Length(PositionOf(seat) - standing[seat]), 1);
    }
}

}  // namespace
}  // namespace kb::Yard
