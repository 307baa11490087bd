#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "games/table/Matchers/Types.h"

namespace kb::Matchers {

// A seat's drop zone: a carried toy that comes into it goes into the seat's first empty holding slot.
class PlayerPhysicsController : public Component {
public:
    Ref<RigidBody> body;
    Ref<PlayerController> playerController;
    Ref<Collider> collider;

    // Solid, the zone takes nothing and keeps toys out; a trigger, it takes them in.
    void SetTrigger(bool isTrigger) { collider->isTrigger = isTrigger; }

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace kb::Matchers
