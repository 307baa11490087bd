/*
 * Finds the road under a runner with a short ray in each frame, and records it for
 * PlayerMovementController to run on and flip from. Touching a FinishCube starts the end of the
 * match for this runner.
 */
#include "games/tap/Zuvozid/PlayerPhysicsController.h"

#include "engine/physics/Physics.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/Markers.h"
#include "games/tap/Zuvozid/PlayerController.h"
#include "games/tap/Zuvozid/Road.h"

namespace kb::Zuvozid {

void PlayerPhysicsController::OnStart() {
    playerController = object().Get<PlayerController>();
    body = object().Get<RigidBody>();
    raySphere = object().Child(0);
}

// Down towards its feet, whichever way up it is.
void PlayerPhysicsController::OnFrame() {
    const Ray down{raySphere->Position(), -transform().Up()};
    const std::optional<Hit> hit = physics::Raycast(down, 5, MaskOf(kRoadLayer));
    isOnRoad = hit.has_value();
    // currentRoad keeps the last road found, so a flip that starts off the road still knows which
    // floor it belongs to.
    if (!hit) return;
    const Ref<Road> road = hit->collider->object().Get<Road>();
    if (road && road != playerController->currentRoad) playerController->currentRoad = road;
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    if (other.object().Has<FinishCube>()) {
        StartRoutine(GameManager::Instance()->GameOverRoutine(playerController));
    } else if (other.object().Has<Road>()) {
        // Holds until the next OnFrame, where the ray decides anew.
        isOnRoad = true;
    }
}

void PlayerPhysicsController::OnTriggerExit(Collider& other) {
    if (other.object().Has<Road>()) isOnRoad = false;
}

}  // namespace kb::Zuvozid
