/*
 * Starts the throw when the owner stands in the trigger carrying a chick, and flashes the pen's
 * floor by switching its material between two colours.
 */
#include "games/arena/RozavEdova/Coop.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/PlayerPhysicsController.h"

namespace kb::RozavEdova {

void Coop::OnStart() {
    material = object().Child(0).Get<MeshRenderer>()->material;
    defColor = material->color;
}

void Coop::OnTriggerStay(Collider& other) {
    const Ref<PlayerController> player = other.object().Get<PlayerController>();
    if (!player || player != owner || !player->IsStatusEqualsTo(PlayerStatus::Carry)) return;
    PlayerPhysicsController& physics = *player->pPhysics;
    if (physics.isScoreAdded) return;
    log::Info("Coop of {}", player->name);
    // Set before the routine starts: the trigger reports again while the player stays, and a
    // second report must not throw the same chick twice.
    physics.isScoreAdded = true;
    StartRoutine(physics.ThrowTheChicken(physics.CarryingChick, *this));
}

Routine Coop::FloorFlashRoutine() {
    material->color = flashColor;
    co_await Seconds(0.05f);
    material->color = defColor;
    co_await Seconds(0.05f);
    material->color = flashColor;
    co_await Seconds(0.05f);
    // Ends on the colour saved in OnStart, so overlapping flashes still leave the floor as it was.
    material->color = defColor;
}

}  // namespace kb::RozavEdova
