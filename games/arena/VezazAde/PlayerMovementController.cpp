/*
 * Moves a painter: Move reads the stick, advances, clamps to the borders and, while the player
 * walks, times the step sounds that PlayStep picks.
 */
#include "games/arena/VezazAde/PlayerMovementController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/SoundController.h"

namespace kb::VezazAde {

void PlayerMovementController::Move() {
    direction = StickDirection();
    Advance();
    ClampToBorders();
    footsteps->isActive = IsMoving();
    body->SetVelocity(kZero);
    Face();
    if (!IsMoving()) return;
    // Standing still keeps the sum: after 0.2 s of walking and a stop, 0.1 s more reaches the
    // default of 0.3 s.
    stepTimeCounter += time::Delta();
    if (stepTimeCounter < stepTimeConstant) return;
    PlayStep();
    stepTimeCounter = 0;
}

void PlayerMovementController::PlayStep() const {
    const PlayerController& player = *playerController;
    const Clips steps[] = {player.stepClip, player.stepClip2, player.stepClip3, player.stepClip4};
    // Picks run from 0 to 4, and 4 stays silent, which also keeps the index inside the four clips.
    const int pick = random::Int(0, 5);
    if (pick < 4) SoundController::Instance()->PlayOnce(steps[pick]);
}

}  // namespace kb::VezazAde
