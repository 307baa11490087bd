/*
 * A shot destroys itself on touching a wall, and a routine switches its collider on after a short
 * wait, provided it has one.
 */
#include "games/buttons/ZuvurAruroz/Bullet.h"

#include "core/Wall.h"
#include "engine/physics/RigidBody.h"

namespace kb::ZuvurAruroz {

void Bullet::OnStart() {
    body = object().Get<RigidBody>();
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    if (collision.object && collision.object->Has<Wall>()) object().Destroy();
}

Routine Bullet::ActivateCollider() {
    co_await Seconds(0.1f);
    if (coll) coll->SetEnabled(true);
}

}  // namespace kb::ZuvurAruroz
