/*
 * Answers the contacts of pucks and ignores whatever carries no `PlayerController`, or a collision
 * without an object.
 */
#include "games/table/Buca/Obstacles.h"

#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/SoundController.h"

namespace kb::Buca {
namespace {

Ref<PlayerController> PuckOf(const Collision& collision) {
    return collision.object ? collision.object->Get<PlayerController>() : Ref<PlayerController>{};
}

}  // namespace

Routine FlashingObstacle::FlashRoutine() {
    material->color = flashColor;
    co_await Seconds(0.05f);
    // Goes back to the colour read at the start, not the one found before the flash, so
    // overlapping flashes cannot leave the material stuck in `flashColor`.
    material->color = defColor;
}

void KillerObstacle::OnCollisionEnter(const Collision& collision) {
    const Ref<PlayerController> player = PuckOf(collision);
    if (!player) return;
    GameManager::Instance()->MoveThePlayerToNextLevel(player);
    SoundController::Instance()->PlayOnce(Clips::electric, 0.5f);
    Flash();
}

void BouncyObstacle::OnCollisionEnter(const Collision& collision) {
    if (PuckOf(collision)) Flash();
}

}  // namespace kb::Buca
