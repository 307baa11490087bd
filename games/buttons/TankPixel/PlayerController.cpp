/*
 * Holds a tank's lives and its visible signs. PlayerPhysicsController reports hits through
 * DecreaseLife, which hands the tank to GameManager when the last life goes.
 */
#include "games/buttons/TankPixel/PlayerController.h"

#include "engine/tween/Tween.h"
#include "games/buttons/TankPixel/GameManager.h"
#include "games/buttons/TankPixel/PlayerMovementController.h"
#include "games/buttons/TankPixel/PlayerPhysicsController.h"

namespace kb::TankPixel {

void PlayerController::OnStart() {
    trails.clear();
    if (trailsParent) trails = trailsParent->GetAllInChildren<Trail>(true);
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    buttons::PlayerController<Game>::SetStatusTo(status);
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
}

void PlayerController::SetLives(int _lives) {
    lifeCount = _lives;
    scoreText->text = std::to_string(lifeCount);
}

void PlayerController::DecreaseLife() {
    // Leaving here at 0 means the step from 1 to 0, and with it the elimination, happens once
    // until the lives are set again.
    if (lifeCount <= 0) return;
    SetLives(lifeCount - 1);
    if (lifeCount <= 0) GameManager::Instance()->EliminateThePlayer(*this);
}

void PlayerController::ToggleTrails(bool on) {
    for (const Ref<Trail>& trail : trails) trail->emitting = on;
}

void PlayerController::CheerRoutine() {
    // 1440 degrees are four full turns, so the tank ends facing as it began.
    tween::RotateBy(transform(), {0, 1440, 0}, 3.25f).SetEase(Ease::Linear);
    if (LightEfetk) LightEfetk->SetActive(true);
}

}  // namespace kb::TankPixel
