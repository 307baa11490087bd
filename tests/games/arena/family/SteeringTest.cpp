/*
 * Steers characters with the on-screen stick and measures where they end up, covering speed,
 * heading, borders and the statuses that forbid movement. Most measurements wait briefly after the
 * stick moves, so that starting or stopping does not distort the distance. The stick keeps its
 * last setting until it is steered again or lifted.
 */
#include "tests/games/arena/family/Yard.h"

namespace kb::Yard {
namespace {

using ArenaSteering = YardTest;

TEST_F(ArenaSteering, AnyPushOfTheStickGoesAtFullSpeed) {
    for (const float push : {1.0f, 0.5f, 0.2f}) {
        SCOPED_TRACE(testing::Message() << "push " << push);
        Place(0, {-6, 0, 0}, 0);
        fingers.Steer(0, {push, 0});
        Step(0.2f);
        const Vec3 before = PositionOf(0);
        Step(0.5f);
        // 5 units in 0.5 s is 10 units a second, whether the stick is pushed fully or by a fifth.
        EXPECT_NEAR(PositionOf(0).x - before.x, 5, 0.4f);
        EXPECT_NEAR(PositionOf(0).z, before.z, 0.05f);
        fingers.Lift(0);
        Step(0.2f);
    }
    // Nor is a diagonal any faster.
    Place(0, {-6, 0, -6}, 0);
    // The raw stick vector is about 1.41 long; used unnormalised it would cover some 7 units
    // instead of 5.
    fingers.Steer(0, {1, 1});
    Step(0.2f);
    const Vec3 before = PositionOf(0);
    Step(0.5f);
    EXPECT_NEAR(Length(PositionOf(0) - before), 5, 0.4f);
}

TEST_F(ArenaSteering, ALetGoStickKeepsTheLastHeading) {
    fingers.Steer(1, {0, -1});
    Step(0.3f);
    fingers.Lift(1);
    Step(0.5f);
    EXPECT_TRUE(Near(players[1]->transform().Forward(), {0, 0, -1}, 0.01f));
    EXPECT_FALSE(players[1]->pMovement->IsMoving());
    EXPECT_EQ(players[1]->pMovement->body->Velocity(), kZero);
}

TEST_F(ArenaSteering, ABorderHoldsTheCharacterOnItsLine) {
    fingers.Steer(0, {-1, -1});
    Step(3);
    const BorderPoints& borders = *players[0]->pMovement->borders;
    // The distance covered in 0.02 s, about 0.2 units at 10 units a second, is the tolerance for
    // stopping at the line.
    const float step = players[0]->pMovement->speed * 0.02f;
    EXPECT_NEAR(PositionOf(0).x, borders.LEFT.x, step);
    EXPECT_NEAR(PositionOf(0).z, borders.BOTTOM.z, step);
    EXPECT_GE(PositionOf(0).x, borders.LEFT.x - step);
}

TEST_F(ArenaSteering, NothingMovesWhileThePlayerOrTheMatchIsNotInPlay) {
    const Vec3 start = PositionOf(2);
    players[2]->SetStatusTo(PlayerStatus::Die);
    fingers.Steer(2, {1, 0});
    Step(0.5f);
    EXPECT_TRUE(Near(PositionOf(2), start));

    // With the player back in Play, the pause alone now holds the character. The stick is never
    // released, so after the resume it walks without new input.
    players[2]->SetStatusTo(PlayerStatus::Play);
    manager->Pause();
    Step(0.5f);
    EXPECT_TRUE(Near(PositionOf(2), start));
    manager->Resume();
    Step(0.5f);
    EXPECT_GT(PositionOf(2).x, start.x + 3);
}

TEST_F(ArenaSteering, FootDustAndFootstepsComeOnlyWhileWalking) {
    const Ref<Object> dust = players[3]->pPhysics->FootDustPFX;
    EXPECT_FALSE(dust->IsSwitchedOn());
    fingers.Steer(3, {1, 0});
    Step(1);
    EXPECT_EQ(AnimatorOf(3).CurrentState().name, "Walking");
    EXPECT_TRUE(dust->IsSwitchedOn());
    EXPECT_GE(players[3]->footsteps, 2);
    fingers.Lift(3);
    Step(0.5f);
    EXPECT_EQ(AnimatorOf(3).CurrentState().name, "Idle");
    EXPECT_FALSE(dust->IsSwitchedOn());
    // Counted once the character is idle, so a step made while slowing down is not mistaken for
    // one made standing.
    const int footsteps = players[3]->footsteps;
    Step(1);
    EXPECT_EQ(players[3]->footsteps, footsteps);
}

}  // namespace
}  // namespace kb::Yard
