/*
 * Decides what each contact does to the ball: walls and bullets push it, a field or tank sets it
 * off. Explode lets a blast through only during Play and only once per ball, and ExplosionRoutine
 * then finds the player who pays for it. OnPhysicsStep freezes the ball whenever the match isn't
 * playing, while the fuse zone's triggers only switch the flashing.
 */
#include "games/tap/Virazoru/Ball.h"

#include "engine/base/Log.h"
#include "games/tap/Virazoru/Bullet.h"
#include "games/tap/Virazoru/GameManager.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/PlayerPhysicsController.h"
#include "games/tap/Virazoru/SoundController.h"
#include "games/tap/Virazoru/Walls.h"

namespace kb::Virazoru {
namespace {

// Tanks are recognised by object name, so a renamed tank would no longer set the ball off.
bool IsTankName(std::string_view name) {
    return name == "P1" || name == "P2" || name == "P3" || name == "P4";
}

}  // namespace

void Ball::OnCollisionEnter(const Collision& collision) {
    GameManager& manager = *GameManager::Instance();
    Object& other = *collision.object;
    // Looks upwards from the collider that was hit, so a wall made of several child colliders
    // needs just one WallBounce.
    if (const Ref<WallBounce> wall = collision.collider->object().GetInParents<WallBounce>()) {
        manager.PlayClash(collision.Point(), false);
        PushAwayFrom(wall->transform().Position(), wall->bounceForce);
    } else if (other.Has<Bullet>()) {
        manager.PlayClash(collision.Point(), false);
        PushAwayFrom(other.Position(), bounceForce);
    } else if (other.Has<Ball>()) {
        manager.PlayClash(collision.Point(), true);
    } else if (const Ref<PlayerField> field = collision.collider->object().Get<PlayerField>()) {
        Explode(field->owner);
    } else if (IsTankName(other.name)) {
        Explode(other.Get<PlayerController>());
    }
    SoundController::Instance()->PlayOnce(Clips::hitBounceBall, 0.3f);
}

// The floor slopes, so the ball is held where it was stopped until the match plays again.
void Ball::OnPhysicsStep() {
    const Ref<GameManager> manager = GameManager::Instance();
    const bool isHeld = !manager || !manager->IsStatusEqualsTo(GameStatus::Play);
    // Stops the body once, on the step where the hold begins and before it turns kinematic, so no
    // old speed is left when play goes on.
    if (isHeld && !body->isKinematic) body->Stop();
    body->isKinematic = isHeld;
}

void Ball::PushAwayFrom(Vec3 position, float force) {
    body->AddForce(Normalized(transform().Position() - position) * force);
}

void Ball::OnTriggerEnter(Collider& other) {
    SoundController::Instance()->PlayOnce(Clips::fitil, 0.3f);
    if (other.object().name != kFuseZoneName) return;
    log::Info("patlama");
    anim->SetBool("patlama", true);
}

void Ball::OnTriggerExit(Collider& other) {
    if (other.object().name == kFuseZoneName) anim->SetBool("patlama", false);
}

void Ball::Explode(Ref<PlayerController> owner) {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play) || didExplode) return;
    StartRoutine(ExplosionRoutine(owner));
}

Routine Ball::ExplosionRoutine(Ref<PlayerController> owner) {
    GameManager& manager = *GameManager::Instance();
    didExplode = true;
    explosionParent->transform().SetPosition(transform().Position());
    explosionParent->Play();
    SoundController::Instance()->PlayOnce(Clips::explosionBall, 0.3f);
    PatlamaEfckt->SetActive(true);

    // With two players each guards two fields.
    if (owner && owner->index >= manager.TotalPlayerCount) {
        owner = manager.GetPlayerByIndex(owner->index == 3 ? 0 : 1);
    }
    if (owner) {
        owner->pPhysics->Explode(transform().Position());
        manager.EliminateThePlayer(owner);
    } else {
        // A field whose tank has been cleared away: it is out already.
        manager.CreateBall();
    }

    co_await Seconds(2);
    object().Destroy(0.5f);
}

}  // namespace kb::Virazoru
