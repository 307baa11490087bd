/*
 * Moves the rocket along its own nose each frame: forward while held, otherwise back towards its
 * spawn position unless it already rests on base.
 */
#include "games/tap/VuduriRivi/PlayerMovementController.h"

#include "engine/base/Time.h"
#include "games/tap/VuduriRivi/PlayerController.h"
#include "games/tap/VuduriRivi/SpawnPosition.h"

namespace kb::VuduriRivi {

void PlayerMovementController::PlayerMove(bool performed) {
    isMoving = performed;
    if (performed) playerController->SetStatusTo(PlayerStatus::onMove);
}

void PlayerMovementController::OnFrame() {
    const float step = moveSpeed * time::Delta();
    if (isMoving) {
        transform().Move(transform().Forward() * step);
    } else if (!playerController->IsStatusEqualsTo(PlayerStatus::onBase)) {
        // The last step is cut to the room left: with 0.02 to go and a step of 0.03, it moves
        // 0.02.
        transform().Move(-transform().Forward() * std::min(step, RoomBehind()));
    }
}

float PlayerMovementController::RoomBehind() const {
    // Only the distance along the nose counts; at or behind the base it is 0.
    const Vec3 fromBase = transform().Position() - playerController->spawnPosition->transform().Position();
    return std::max(Dot(fromBase, transform().Forward()), 0.0f);
}

}  // namespace kb::VuduriRivi
