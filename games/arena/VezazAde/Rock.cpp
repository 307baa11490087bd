#include "games/arena/VezazAde/Rock.h"

#include "core/Wall.h"

namespace kb::VezazAde {

void Rock::OnCollisionEnter(const Collision& collision) {
    if (collision.object->Has<Wall>()) object().Destroy();
}

// A rock meets the world as a trigger, so that it passes over the floor and through the pickups.
void Rock::OnTriggerEnter(Collider& other) {
    if (other.object().Has<Wall>()) object().Destroy();
}

Routine Rock::ActivateCollider() {
    co_await Seconds(0.1f);
    if (coll) coll->SetEnabled(true);
}

}  // namespace kb::VezazAde
