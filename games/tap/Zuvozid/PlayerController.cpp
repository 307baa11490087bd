/*
 * Plays a runner's animations and foot dust, and ends its race when GameManager::onGameOver fires,
 * to which it listens from OnEnable.
 */
#include "games/tap/Zuvozid/PlayerController.h"

#include "engine/tween/Tween.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/PlayerMovementController.h"
#include "games/tap/Zuvozid/PlayerPhysicsController.h"

namespace kb::Zuvozid {

void PlayerController::OnStart() {
    anim = object().GetInChildren<Animator>();
    if (dustGO) dustPFX = dustGO->Get<ParticleSystem>();
    // The first start alone records the scale and pose; a later one only fetches the animator and
    // the dust again.
    if (std::exchange(hasStarted_, true)) return;
    defScale = transform().LocalScale();
    defPosition = transform().Position();
    defRotation = transform().Rotation();
}

void PlayerController::OnEnable() {
    tap::PlayerController<Game>::OnEnable();
    Listen(GameManager::onGameOver, &PlayerController::GameOver);
}

void PlayerController::PlayFootDustPFX() {
    dustGO->SetPosition(dustPosition->Position());
    dustPFX->Play();
}

void PlayerController::GameOver(Ref<PlayerController>) {
    // The winner is known by its status, not by the argument, so Win has to be set before the
    // event fires.
    if (IsStatusEqualsTo(PlayerStatus::Win)) return;
    ToggleRun(false);
    ToggleLoseAnim(true);
    TurnToCamera();
}

void PlayerController::TurnToCamera() {
    // Added to the turn it already has: from the scene's starting yaw of 270, 90 more gives 360,
    // opposite the camera's 180.
    tween::Rotate(transform(), {0, 90, 0}, 0.5f, RotateMode::WorldAxisAdd);
}

}  // namespace kb::Zuvozid
