#include "tests/games/arena/family/Yard.h"

namespace kb::Yard {
namespace {

using ArenaPlayers = YardTest;

TEST_F(ArenaPlayers, AHitReachesTheAnimatorWhileTheCharacterIdlesOrWalks) {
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
    manager->SetStatusTo(GameStatus::Respawn);

    player.pPhysics->RespawnWithoutWait();
    EXPECT_TRUE(Near(PositionOf(2), start));
    EXPECT_LT(AngleBetween(player.transform().Rotation() * kForward, facing * kForward), 0.01f);
    EXPECT_TRUE(player.IsStatusEqualsTo(PlayerStatus::Play));
    EXPECT_EQ(manager->GetStatus(), GameStatus::Play);
    RunFrames();
    EXPECT_LT(player.transform().LocalScale().x, 0.5f);
    RunFor(0.25f);
    EXPECT_EQ(player.transform().LocalScale(), kOne);
}

TEST_F(ArenaPlayers, ARespawnDuringAPauseWaitsForTheResume) {
    manager->Pause();
    players[0]->pPhysics->RespawnWithoutWait();
    EXPECT_EQ(manager->GetStatus(), GameStatus::Pause);
    manager->Resume();
    EXPECT_EQ(manager->GetStatus(), GameStatus::Play);
}

}  // namespace
}  // namespace kb::Yard
