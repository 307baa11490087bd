/*
 * Turns presses into steps along +x and reports each press and release to the listeners of
 * onMovementPressed. Steps are tweens of the transform, while the physics step keeps the clock
 * that shortens them again and stops the body outside Play.
 */
#include "games/tap/ReriDizi/PlayerMovementController.h"

#include <fmt/core.h>

#include "engine/base/Time.h"
#include "games/tap/ReriDizi/GameManager.h"
#include "games/tap/ReriDizi/PlayerController.h"
#include "games/tap/ReriDizi/SoundController.h"

namespace kb::ReriDizi {

std::string PlayerMovementController::ClassName() const {
    return fmt::format("ReriDizi.Player{}Movement", object().Get<PlayerController>()->index + 1);
}

void PlayerMovementController::PlayerMove(bool isPressed) {
    playerController->ShowPress(isPressed);
    // `performed_` still holds the previous state here, so a press reported twice without a
    // release moves the boat once.
    if (isPressed && !performed_) Move();
    if (!isPressed && performed_) body->SetVelocity(kZero);
    performed_ = isPressed;
    onMovementPressed.Raise(performed_, ClassName());
    SoundController::Instance()->PlayLoopIncreasePitch(*playerController->audio, 0.02f);
}

void PlayerMovementController::Move() {
    // A step takes over from the one before, but adds to the whale's push: tapping cannot cancel a crash.
    step_.Kill();
    // Three taps within one period move 0.5, 1 and 1.5 units.
    step_ = tween::MoveBy(transform(), kRight * (StepMagnitude + stepTotal), StepDuration).SetEase(Ease::InOutSine);
    stepTotal += speedStep;
}

void PlayerMovementController::OnPhysicsStep() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return body->Stop();
    speedDepleatCounter -= time::Delta();
    // The small margin lets a rounding remainder count as zero. The clock runs whether or not
    // there are taps.
    if (speedDepleatCounter > 0.001f) return;
    stepTotal = 0;
    speedDepleatCounter = speedDepleatTime;
}

}  // namespace kb::ReriDizi
