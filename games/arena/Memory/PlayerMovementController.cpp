#include "games/arena/Memory/PlayerMovementController.h"

#include "games/arena/Memory/GameManager.h"
#include "games/arena/Memory/PlayerController.h"

namespace kb::Memory {

void PlayerMovementController::Move() {
    if (!hareketetmesin) {
        // The camera looks along -z, so pushing the stick up goes to -z, and right to -x.
        direction = -StickDirection();
        speed = Clamp(speed + speedIncrement, minSpeed, maxSpeed);
        Advance();
        ClampToBorders();
    }
    // A released stick starts the next walk slowly again.
    if (!IsMoving()) speed = minSpeed;
    body->SetVelocity(kZero);
    Face();
}

}  // namespace kb::Memory
