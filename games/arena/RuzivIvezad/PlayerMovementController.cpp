#include "games/arena/RuzivIvezad/PlayerMovementController.h"

#include "games/arena/RuzivIvezad/GameManager.h"
#include "games/arena/RuzivIvezad/PlayerController.h"

namespace kb::RuzivIvezad {

void PlayerMovementController::Move() {
    if (hareketetmesin) {
        speed = 0;
        return;
    }
    speed = kWalkingSpeed;
    direction = StickDirection();
    Advance();
    ClampToBorders();
    Face();
    // A walking character keeps what a contact gives it; a standing one does not drift.
    if (!IsMoving()) body->SetVelocity(kZero);
}

void PlayerMovementController::StopMovement() {
    direction = kZero;
    playerController->SetStatusTo(PlayerStatus::Die);
}

}  // namespace kb::RuzivIvezad
