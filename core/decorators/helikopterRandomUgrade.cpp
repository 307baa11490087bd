/*
 * Waits for one of two flight times, frees the box, and destroys its own object five seconds
 * later.
 */
#include "core/decorators/helikopterRandomUgrade.h"

#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"

namespace kb {

Routine helikopterRandomUgrade::Deliver() {
    const float flight = random::Int(0, 2) == 0 ? 3.05f : 4.3f;
    co_await Seconds(flight);
    box->Get<RigidBody>()->isKinematic = false;
    // Detached, or the box would go when its parent is destroyed.
    box->SetParent(nullptr);
    co_await Seconds(5);
    object().Destroy();
}

}  // namespace kb
