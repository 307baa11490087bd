/*
 * Turns a viewport point into a place on the ground plane and puts the seat's ship there.
 */
#include "games/buttons/ZuvurAruroz/SpawnPosition.h"

#include "engine/render/Camera.h"
#include "games/buttons/ZuvurAruroz/GameManager.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"

namespace kb::ZuvurAruroz {

void SpawnPosition::OnStart() {
    const Vec3 w = GameManager::Instance()->gameCamera->ViewportToWorld(initialViewPortPosition);
    transform().SetPosition({w.x, 0, w.z});
    if (!player) return;
    // Set first, because SetInitialPosition reads the position through this link.
    player->spawnPosition = *this;
    player->SetInitialPosition();
}

}  // namespace kb::ZuvurAruroz
