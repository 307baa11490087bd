/*
 * Keeps a driver's life count, hearts and number in step, and looks up the car's movement and
 * physics again on a status change. Also spins the winner and starts its wheel dust.
 */
#include "games/buttons/ZarIzova/PlayerController.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/buttons/ZarIzova/PlayerMovementController.h"
#include "games/buttons/ZarIzova/PlayerPhysicsController.h"

namespace kb::ZarIzova {

void PlayerController::SetStatusTo(PlayerStatus status) {
    buttons::PlayerController<Game>::SetStatusTo(status);
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
}

void PlayerController::DecreaseLife() {
    if (lifeCount <= 0) return;
    // Lowered first, so both calls below get the new count: 2 after the first of three.
    --lifeCount;
    SetLifeText(lifeCount);
    healthGos.MarkLost(lifeCount);
}

void PlayerController::SetLifeText(int lives) {
    scoreText->text = std::to_string(lives);
}

void PlayerController::CheerRoutine() {
    tween::RotateBy(transform(), {0, 1440, 0}, 3.25f).SetEase(Ease::Linear);
    if (pPhysics && pPhysics->Tires) PlayParticles(*pPhysics->Tires);
}

}  // namespace kb::ZarIzova
