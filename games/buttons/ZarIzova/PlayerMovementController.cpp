/*
 * Turns a held button into driving: PlayerMove records a press or release and raises an event, and
 * the physics step reads IsPressed to move the car forward or spin it in place. Outside Play the
 * step mutes the engine and halts the spin. The step also reads gotHit from the car's physics,
 * which in turn sets oldu to hand a falling car over to the forces.
 */
#include "games/buttons/ZarIzova/PlayerMovementController.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "games/buttons/ZarIzova/GameManager.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/PlayerPhysicsController.h"
#include "games/buttons/ZarIzova/SoundController.h"

namespace kb::ZarIzova {

std::string PlayerMovementController::ClassName() const {
    return fmt::format("ZarIzova.Player{}Movement", playerController->index + 1);
}

void PlayerMovementController::OnStart() {
    // The ring lies beside the light, on the button.
    gameCanvasButton = playerController->buttonLight->Parent()->GetInChildren<GameCanvasButtonOpen>();
}

void PlayerMovementController::PlayerMove(bool isPressed) {
    // A repeated call with the same state raises no second event; it just sets the light and the
    // ring again.
    if (isPressed && !performed) {
        log::Info("girdi {}", IsPressed);
        performed = true;
        IsPressed = true;
        onMovementPressed.Raise(true, ClassName());
        playerController->audio->volume = 0.05f;
    } else if (!isPressed && performed) {
        log::Info("çıktı {}", IsPressed);
        body->SetVelocity(kZero);
        performed = false;
        onMovementPressed.Raise(false, ClassName());
        IsPressed = false;
    }
    playerController->ToggleButtonLight(isPressed);
    if (gameCanvasButton) gameCanvasButton->ToggleSpeed(isPressed);
}

void PlayerMovementController::OnPhysicsStep() {
    if (GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return Move();
    playerController->audio->volume = 0;
    StopMovementAndRotation();
    body->SetAngularVelocity(kZero);
}

void PlayerMovementController::Move() {
    movement = IsPressed ? 1 : 0;
    rotation = 1 - movement;
    SoundController::Instance()->PlayLoopIncreasePitch(*playerController->audio, movement == 1, 0.055f, 0.055f);

    const bool pushed = playerController->pPhysics->gotHit;
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Play) && !pushed) return StopMovementAndRotation();
    if (oldu) return;
    const float step = time::Delta();
    body->MovePosition(transform().Position() + transform().Forward() * (step * ForwardSpeed * movement));
    // The speed itself is scaled by the step, so the step's length affects the spin: 20 * 10 *
    // 0.02 gives 4.
    body->SetAngularVelocity(kUp * (RotationSpeed * 10 * rotation * step));
}

void PlayerMovementController::StopMovementAndRotation() {
    movement = 0;
    rotation = 0;
}

void PlayerMovementController::ResetContextAndMovement() {
    movement = 0;
    performed = false;
}

void PlayerMovementController::resetCar() {
    movement = 0;
    // Taking the release path raises the event for a press still held, which also clears
    // moveActive in the physics.
    PlayerMove(false);
    performed = false;
}

}  // namespace kb::ZarIzova
