#pragma once

#include "engine/physics/Collider.h"
#include "games/buttons/ZuvurAruroz/Types.h"

namespace kb::ZuvurAruroz {

// A shot from a pickup's volley. It costs any ship but its owner a life, and vanishes at a wall.
class Bullet : public Component {
public:
    Ref<Transform> Owner;  // The ship that fired it.
    Ref<RigidBody> body;
    Ref<Collider> coll;
    Template ExplosionPref;
    float LifeTime = 4;

    void OnCollisionEnter(const Collision& collision) override;
    // Switches the collider on a tenth of a second from now.
    void ActvateColliderMethod() { StartRoutine(ActivateCollider()); }

protected:
    void OnStart() override;

private:
    Routine ActivateCollider();
};

}  // namespace kb::ZuvurAruroz

namespace kb {

// Marks the pickup that fires five rounds straight ahead.
class DoubleFireUpgrade : public Component {};
// Marks the pickup that fires eight shots all round.
class OctoFireUpgrade : public Component {};

}  // namespace kb
