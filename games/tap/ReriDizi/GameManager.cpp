/*
 * Readies a player through its physics controller, which grows the boat in and sets its status.
 */
#include "games/tap/ReriDizi/GameManager.h"

#include "games/tap/ReriDizi/PlayerController.h"
#include "games/tap/ReriDizi/PlayerPhysicsController.h"

namespace kb::ReriDizi {

void GameManager::ReadyPlayer(PlayerController& player) {
    player.pPhysics->RespawnWithoutWait();
}

}  // namespace kb::ReriDizi
