/*
 * Keeps a corner at a fixed viewport point by recomputing its world position whenever the camera
 * pull ends, and brings its rocket along.
 */
#include "games/tap/VuduriRivi/SpawnPosition.h"

#include "core/CamDistanceWithResolution.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/PlayerController.h"

namespace kb::VuduriRivi {

void SpawnPosition::OnEnable() {
    Listen(CamDistanceWithResolution::onCamPullEnded, &SpawnPosition::CamPullEnded);
}

void SpawnPosition::SetInitialPosition() {
    const Vec3 point = GameManager::Instance()->cam->ViewportToWorld(initialViewPortPosition);
    // Height is dropped to 0, the plane the rockets fly in.
    transform().SetPosition({point.x, 0, point.z});
    if (player) player->SetInitialPosition();
}

}  // namespace kb::VuduriRivi
