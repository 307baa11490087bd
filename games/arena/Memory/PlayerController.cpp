/*
 * Turns calls into animator flags and plays the footstep clip that AddPlayers picks by seat. A
 * flag stays set until code clears it, as ResetAnims does for isWalking and Win.
 */
#include "games/arena/Memory/PlayerController.h"

#include "games/arena/Memory/PlayerMovementController.h"
#include "games/arena/Memory/PlayerPhysicsController.h"
#include "games/arena/Memory/SoundController.h"

namespace kb::Memory {

void PlayerController::ResetAnims() {
    anim->SetBool("isWalking", false);
    anim->SetBool("Win", false);
}

void PlayerController::PlayWinClip() {
    anim->SetBool("Win", true);
}

void PlayerController::PlayLoseClip() {
    anim->SetBool("Lose", true);
}

void PlayerController::PlayFootstep() {
    SoundController::Instance()->PlayOnceFoot(stepClip, 0.01f);
}

}  // namespace kb::Memory
