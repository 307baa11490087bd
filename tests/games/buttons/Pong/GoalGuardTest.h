#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "games/buttons/Pong/Ball.h"
#include "games/buttons/Pong/Field.h"
#include "games/buttons/Pong/GameManager.h"
#include "games/buttons/Pong/PlayerController.h"
#include "games/buttons/Pong/PlayerMovementController.h"
#include "games/buttons/Pong/UpgradeController.h"
#include "tests/support/GameTest.h"

namespace kb::Pong {

// A match of Goal Guard, in which the test sends the ball where it wants it.
class GoalGuard : public GameTest {
protected:
    // Past the countdown, with the first ball under way.
    void Start(int players) {
        Launch(11, players);
        RunUntilPlay();
        ASSERT_TRUE(RunUntil([] { return TheBall() && Speed() > 20; }, 2));
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Guard(int seat) { return *Manager().Players.at(seat); }
    static Ref<Ball> TheBall() { return scenes::Active().Find<Ball>(); }
    static float Speed() { return Length(TheBall()->body->Velocity()); }
    static float PaddleAt(int seat) {
        const Vec3 position = Guard(seat).transform().Position();
        return Guard(seat).pMovement->direction == kForward ? position.z : position.x;
    }

    // Puts the ball `out` from the middle of a goal's line, `along` it, and sends it straight at the line.
    static void Send(int seat, float along, float out = 4, float speed = 25) {
        const Vec3 inwards = -Normalized(GoalCentre(seat, 1));
        const Vec3 sideways = Cross(kUp, inwards);
        Ball& ball = *TheBall();
        ball.transform().SetPosition(GoalCentre(seat, kHalf) + inwards * out + sideways * along + kUp * kBallHeight);
        ball.body->SetVelocity(-inwards * speed);
    }

    // Beside the paddle, which stays in the middle until its guard first presses.
    void ScoreOn(int seat) {
        const int lives = Guard(seat).score;
        ASSERT_TRUE(RunUntil([] { return TheBall() && Speed() > 20; }, 2));
        Send(seat, 5);
        ASSERT_TRUE(RunUntil([&] { return Guard(seat).score == lives - 1; }, 2));
    }

    static bool IsLost(const PlayerController& guard, int life) {
        return guard.healthGos.icons.at(life)->GetBool("CanDus");
    }
};

}  // namespace kb::Pong
