/*
 * Ends a bullet's flight on certain contacts or after too many bounces; each contact makes a sound
 * and a clash.
 */
#include "games/tap/Virazoru/Bullet.h"

#include "engine/tween/Tween.h"
#include "games/tap/Virazoru/Ball.h"
#include "games/tap/Virazoru/GameManager.h"
#include "games/tap/Virazoru/SoundController.h"
#include "games/tap/Virazoru/Walls.h"

namespace kb::Virazoru {

void Bullet::OnCollisionEnter(const Collision& collision) {
    const Ref<Object> parent = collision.collider->object().Parent();
    tower = parent ? parent->Get<Tower>() : nullptr;
    const Object& other = *collision.object;
    // The count comes last, so contacts that already end the flight don't raise it. With
    // kMostBounces at 4, the fifth bounce removes the bullet.
    if (other.Has<Ball>() || other.Has<WallBack>() || other.Has<Bullet>() || tower || ++bounceCount > kMostBounces) {
        Remove();
    }
    SoundController::Instance()->PlayOnce(Clips::hitBounceBullet, 0.5f);
    GameManager::Instance()->PlayClash(collision.Point(), false);
}

void Bullet::Remove() {
    // Further contacts during the shrink change nothing.
    if (std::exchange(isRemoved_, true)) return;
    tween::Scale(transform(), 0.0f, 0.1f);
    object().Destroy(0.1f);
}

}  // namespace kb::Virazoru
