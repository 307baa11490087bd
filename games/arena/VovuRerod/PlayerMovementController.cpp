/*
 * Lets the shared base move the character, then makes its footsteps active only while it is
 * moving.
 */
#include "games/arena/VovuRerod/PlayerMovementController.h"

#include "games/arena/VovuRerod/GameManager.h"
#include "games/arena/VovuRerod/PlayerController.h"

namespace kb::VovuRerod {

void PlayerMovementController::Move() {
    arena::PlayerMovementController<Game>::Move();
    if (footsteps) footsteps->isActive = IsMoving();
}

}  // namespace kb::VovuRerod
