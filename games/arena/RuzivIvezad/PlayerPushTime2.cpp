/*
 * Ends a shove by zeroing the other's velocity, then handing its body back to physics.
 */
#include "games/arena/RuzivIvezad/PlayerPushTime2.h"

#include "engine/physics/RigidBody.h"

namespace kb::RuzivIvezad {

void PlayerPushTime2::OnImpulsesOver() {
    const Ref<RigidBody> body = playerOther->Get<RigidBody>();
    body->SetVelocity(kZero);
    body->isKinematic = false;
}

}  // namespace kb::RuzivIvezad
