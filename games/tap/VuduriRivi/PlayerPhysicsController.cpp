/*
 * Turns trigger contacts into game events, told apart by the marker component on the object
 * touched. Hits go to PlayerController::GetHit, which ignores them while the body is kinematic.
 */
#include "games/tap/VuduriRivi/PlayerPhysicsController.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "games/tap/VuduriRivi/BeltObject.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/PlayerController.h"

namespace kb::VuduriRivi {

void PlayerPhysicsController::OnStart() {
    playerController = object().Get<PlayerController>();
    body = object().Get<RigidBody>();
}

void PlayerPhysicsController::GotHit(bool ismete) {
    log::Info("hiiiiit");
    playerController->GetHit(ismete);
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    const Object& thing = other.object();
    // Only a rocket in onMove comes to rest here. The onBase status then ends the backward drift
    // in PlayerMovementController until the next press.
    if (thing.Has<PlayerStopper>() && playerController->IsStatusEqualsTo(PlayerStatus::onMove)) {
        playerController->SetStatusTo(PlayerStatus::onBase);
    }
    if (thing.Has<BeltObject>()) GotHit(true);
    // This kind empties the shield at once, where a BeltObject takes one life.
    if (thing.Has<BasicBeltObject>()) GotHit(false);
    if (thing.Has<FinishCenter>()) {
        GameManager::onGameOver.Raise(playerController);
        playerController->FinishRoutine();
        log::Info("finisssssssssh");
    }
}

}  // namespace kb::VuduriRivi
