/*
 * Puts the boat into play and gives its engine a first PlayLoopIncreasePitch of 0.07; presses and
 * releases later pass 0.02.
 */
#include "games/tap/ReriDizi/PlayerController.h"

#include "games/tap/ReriDizi/PlayerMovementController.h"
#include "games/tap/ReriDizi/PlayerPhysicsController.h"
#include "games/tap/ReriDizi/SoundController.h"

namespace kb::ReriDizi {

void PlayerController::OnStart() {
    SetStatusTo(PlayerStatus::Play);
    SoundController::Instance()->PlayLoopIncreasePitch(*audio, 0.07f);
}

}  // namespace kb::ReriDizi
