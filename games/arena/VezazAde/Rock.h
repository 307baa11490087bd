#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "games/arena/VezazAde/Types.h"

namespace kb::VezazAde {

// One of the eight of a burst. It stuns the rival it reaches, and is gone at a wall.
class Rock : public Component {
public:
    Ref<Transform> Owner;  // Who threw it.
    Ref<RigidBody> body;
    Ref<Collider> coll;    // What ActvateColliderMethod switches on.
    Ref<Object> fireExpl;  // Shown when it bursts.

    // Switches `coll` on a moment later, for a scene that asks.
    void ActvateColliderMethod() { StartRoutine(ActivateCollider()); }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnStart() override { body = object().Get<RigidBody>(); }

private:
    Routine ActivateCollider();
};

}  // namespace kb::VezazAde
