/*
 * Brings a player into the match; SetStatusTo has to precede the respawn, because it looks up the
 * pPhysics that the respawn dereferences.
 */
#include "games/arena/RuzivIvezad/GameManager.h"

#include "games/arena/RuzivIvezad/PlayerMovementController.h"
#include "games/arena/RuzivIvezad/PlayerPhysicsController.h"

namespace kb::RuzivIvezad {

void GameManager::ActivatePlayer(PlayerController& player) {
    player.object().SetActive(true);
    player.StopWinAnim();
    player.SetStatusTo(PlayerStatus::Play);
    player.pPhysics->RespawnWithoutWait();
}

}  // namespace kb::RuzivIvezad
