/*
 * Extends the family's movement with a flag that stays set after the first move, and a push along
 * the current direction for bumps.
 */
#include "games/arena/ZuduvIriru/PlayerMovementController.h"

#include "games/arena/ZuduvIriru/GameManager.h"
#include "games/arena/ZuduvIriru/PlayerController.h"

namespace kb::ZuduvIriru {

void PlayerMovementController::Move() {
    arena::PlayerMovementController<Game>::Move();
    if (IsMoving()) startedMoving = true;
}

void PlayerMovementController::ReverseMovement(Vec3) {
    body->AddForce(direction * 200.0f, ForceMode::Force);
}

}  // namespace kb::ZuduvIriru
