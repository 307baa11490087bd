/*
 * Holds a character's pip count and the colour its body returns to after a flash.
 * PlayerPhysicsController lowers the count and starts the flash, and ResetValues restores both for
 * a new life.
 */
#include "games/arena/ZuduvIriru/PlayerController.h"

#include "games/arena/ZuduvIriru/PlayerMovementController.h"
#include "games/arena/ZuduvIriru/PlayerPhysicsController.h"
#include "games/arena/ZuduvIriru/SoundController.h"

namespace kb::ZuduvIriru {

void PlayerController::OnStart() {
    HitCount = HitCountConstant;
    // Remembered once, so the material has to be assigned before the start.
    if (material) defColor = material->color;
    SetStatusTo(PlayerStatus::Play);
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    arena::PlayerController<Game>::SetStatusTo(status);
    if (!pMovement) pMovement = object().Get<PlayerMovementController>();
    if (!pPhysics) pPhysics = object().Get<PlayerPhysicsController>();
}

void PlayerController::PlayFootstep() {
    SoundController::Instance()->PlayOnceFoot(Clips::foot, 0.05f);
}

Routine PlayerController::DamageFlash() {
    // Lit at 0 s, back at 0.1, lit at 0.2 and back at 0.3, where it ends without a further wait.
    for (int flash = 0; flash < 2; ++flash) {
        material->color = flashColor;
        co_await Seconds(0.1f);
        material->color = defColor;
        if (flash == 0) co_await Seconds(0.1f);
    }
}

void PlayerController::ResetValues() {
    HitCount = HitCountConstant;
    if (material) material->color = defColor;
}

}  // namespace kb::ZuduvIriru
