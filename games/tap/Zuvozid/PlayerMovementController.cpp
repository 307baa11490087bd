/*
 * Moves a runner through its rigid body in each frame while it is Moving, and flips it to the
 * opposite road with tweens when its quarter is pressed. Both paths rely on
 * PlayerPhysicsController, which keeps isOnRoad and the runner's currentRoad up to date. Two flags
 * keep them apart: isFlipping_ holds back the running while the tweens move the transform, and
 * isJumping, which lasts at least as long, refuses another flip.
 */
#include "games/tap/Zuvozid/PlayerMovementController.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/PlayerController.h"
#include "games/tap/Zuvozid/PlayerPhysicsController.h"
#include "games/tap/Zuvozid/Road.h"
#include "games/tap/Zuvozid/SoundController.h"

namespace kb::Zuvozid {
namespace {

// How far a flip carries a runner past the point across from it.
constexpr float kFlipReach = 5;
constexpr float kFlipLock = 0.25f;

bool IsPlaying() {
    return GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play);
}

}  // namespace

void PlayerMovementController::OnStart() {
    cam = Camera::Main();
}

void PlayerMovementController::OnEnable() {
    tap::PlayerMovementController<Game>::OnEnable();
    isJumping = false;
    isFlipping_ = false;
}

bool PlayerMovementController::IsNotOnViewport() const {
    return cam->WorldToViewport(transform().Position()).x < 0;
}

void PlayerMovementController::OnFrame() {
    // Comes before the early return, so that a runner that is Waiting or in mid-flip can still go
    // out.
    if (IsNotOnViewport() && IsPlaying()) GameManager::Instance()->EliminateThePlayer(playerController);
    // The flip's tween has the runner until it lands.
    if (isFlipping_ || !IsPlaying() || !playerController->IsStatusEqualsTo(PlayerStatus::Moving)) return;
    const Vec3 position = transform().Position();
    const float step = runSpeed * time::Delta();
    // Off its road it stops and falls towards its feet.
    if (playerController->pPhysics->isOnRoad) {
        body->MovePosition(position + transform().Forward() * step);
    } else {
        // Its own up decides the way: one that hangs under an upper road falls upwards. At speed
        // 50 and 1/60 of a second, it runs 0.83 a frame and falls 1.67.
        body->MovePosition(position - transform().Up() * step * 2.0f);
    }
}

void PlayerMovementController::PlayerMove(bool isPressing) {
    playerController->ShowPress(isPressing);
    if (isPressing) SoundController::Instance()->PlayOnce(Clips::button_click, 0.5f);
    // The button has lit and clicked by now, even for a press that flips nothing.
    if (playerController->IsStatusEqualsTo(PlayerStatus::Start) || !IsPlaying() || !isPressing || isJumping) return;
    // A runner held by an obstacle may flip even when its ray finds no road, or it could stay
    // stuck.
    if (playerController->pPhysics->isOnRoad || playerController->IsStatusEqualsTo(PlayerStatus::Waiting)) {
        StartRoutine(JumpRoutine());
    }
}

Routine PlayerMovementController::JumpRoutine() {
    isJumping = true;
    const Road& from = *playerController->currentRoad;
    const Road& target = *from.owner->GetOtherSibling(from);
    const Vec3 c = target.GetClosestPointTo(transform().Position());
    float x = c.x;
    // Past an obstacle on the road across, rather than into it.
    const Ray across{playerController->pPhysics->raySphere->Position(), transform().Up()};
    if (const std::optional<Hit> hit = physics::Raycast(across, 50, MaskOf(kObstacleLayer))) {
        // Runners head towards lower x, so the low bound is the obstacle's far edge. With one from
        // 20 to 26, the runner aims for 20 and kFlipReach takes it on to 15.
        const float end = hit->collider->WorldBounds().low.x;
        if (end != -999) x = end;
    }
    SoundController::Instance()->PlayOnce(jumpSFX, 0.25f);
    playerController->PlayFootDustPFX();

    const Vec3 euler = transform().Euler();
    tween::Move(transform(), Vec3{x, c.y, c.z} + transform().Forward() * kFlipReach, jumpDuration);
    // The half turn about X also reverses its forward, and the negated yaw turns that back: {0,
    // 270, 0} becomes {180, -270, 0}, upside down but still heading the same way. This holds only
    // for runners that face along the X axis.
    tween::Rotate(transform(), {180, -euler.y, euler.z}, jumpDuration);
    isFlipping_ = true;
    co_await Seconds(jumpDuration);
    isFlipping_ = false;
    // With a jumpDuration of 0.1 it runs again after 0.1 seconds but can flip only after 0.25. A
    // flip longer than the lock adds no wait.
    co_await Seconds(std::max(kFlipLock - jumpDuration, 0.0f));
    isJumping = false;
}

}  // namespace kb::Zuvozid
