/*
 * One routine makes two timed passes over the pieces and then disables the component. A piece may
 * be gone by then, so both passes check for it.
 */
#include "core/decorators/boxDestroy.h"

#include "engine/physics/Collider.h"

namespace kb {

Routine boxDestroy::ClearAway() {
    co_await Seconds(1);
    for (const Ref<Object>& piece : box) {
        if (piece) piece->Get<MeshCollider>()->isTrigger = true;
    }
    co_await Seconds(5);
    for (const Ref<Object>& piece : box) {
        if (piece) piece->Destroy();
    }
    SetEnabled(false);
}

}  // namespace kb
