/*
 * Hands toys that are dragged into a seat's zone to its PlayerController. Entering and staying
 * both pass through CarriedToy, which turns away toys that are not being dragged and all toys once
 * the match is decided.
 */
#include "games/table/Matchers/PlayerPhysicsController.h"

#include "games/table/Matchers/GameManager.h"
#include "games/table/Matchers/Movable.h"
#include "games/table/Matchers/PlayerController.h"
#include "games/table/Matchers/TouchCont.h"

namespace kb::Matchers {
namespace {

// A toy on its way in, as long as the match is still to be won.
Ref<Movable> CarriedToy(Collider& other) {
    const Ref<Movable> movable = other.BodyObject().Get<Movable>();
    if (!movable || !movable->IsStatusEqualsTo(MovableState::dragging)) return {};
    if (GameManager::Instance()->IsDecided()) return {};
    return movable;
}

}  // namespace

void PlayerPhysicsController::OnStart() {
    body = object().Get<RigidBody>();
    collider = object().Get<Collider>();
    playerController = object().Get<PlayerController>();
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    const Ref<Movable> movable = CarriedToy(other);
    if (!movable) return;
    // Used without a test, so each toy with a Movable must carry a TouchCont too, as BuildToy
    // gives it.
    TouchCont& drag = *movable->object().Get<TouchCont>();
    if (playerController->IsThereEmptySlot()) {
        drag.deydi2 = true;
        drag.deydi = true;
        playerController->PutObjectToEmptySlot(*movable);
    } else {
        drag.deydi = true;
    }
}

void PlayerPhysicsController::OnTriggerStay(Collider& other) {
    // Catches a toy held over a full seat as soon as a slot empties. Once placed it fails
    // CarriedToy, so it is put in only once.
    const Ref<Movable> movable = CarriedToy(other);
    if (movable && playerController->IsThereEmptySlot()) playerController->PutObjectToEmptySlot(*movable);
}

}  // namespace kb::Matchers
