/*
 * Decides what a shell does to whatever it meets, and plays the blasts. Walls come first and send
 * it off again; a tank or a crate uses it up; another shell makes it explode. A blast spawns its
 * effect, shrinks the exploding object over a quarter of a second, then stops the particles from a
 * routine shortly before the effect is removed.
 */
#include "games/buttons/TankPixel/Bullet.h"

#include "core/Wall.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/PlayerPhysicsController.h"
#include "games/buttons/TankPixel/SoundController.h"

namespace kb::TankPixel {

void Bullet::OnEnable() {
    Listen(PlayerController::onPlayerStateChanged, [this](PlayerStatus status) {
        // The event names no tank, so the death of any one clears away every shell in flight.
        if (status == PlayerStatus::Die) object().Destroy();
    });
}

void Bullet::OnStart() {
    body = object().Get<RigidBody>();
    body->SetAngularVelocity(kZero);
}

Vec3 Bullet::BounceDirection(Vec3 bullet, Vec3 point, Vec3 normal) {
    // Compares the shell's centre with the touched point in x and z to choose the side. For a
    // point at x = 5, z = 1, a shell at x = 4, z = 0 is below it in both and turns by 45 degrees;
    // one at x = 6, z = 0 turns by -45. The angle of arrival plays no part.
    const bool sameSide = (bullet.z < point.z && bullet.x < point.x) || (bullet.z >= point.z && bullet.x > point.x);
    return AngleAxis(sameSide ? 45.0f : -45.0f, kUp) * Vec3{normal.x, 0, normal.z};
}

void Bullet::Bounce(const Collision& collision) {
    SoundController::Instance()->PlayOnce(Clips::bell, 0.07f);
    const Vec3 direction = BounceDirection(transform().Position(), collision.Point(), collision.Normal());
    // A normal that points straight up or down is zero once flattened, and has no direction to
    // normalize. Otherwise the shell leaves at BounceForce, whatever its speed was.
    if (Length(body->Velocity()) < 200 && Length(direction) > 0) {
        body->SetVelocity(Normalized(direction) * BounceForce);
    }
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    if (!collision.object) return;
    Object& other = *collision.object;
    if (other.Has<Wall>()) return Bounce(collision);

    if (const Ref<PlayerController> tank = other.Get<PlayerController>()) {
        // A shell costs its own tank nothing and only leaves an effect there, but it is used up
        // all the same.
        if (tank == owner) {
            scene().Instantiate(ownBullet, transform().Position());
            SoundController::Instance()->PlayOnce(Clips::own_bullet_hit, 0.5f);
        } else if (other.tag == "Tank") {
            tank->pPhysics->GetHit(false);
        }
        object().Destroy();
    } else if (const Ref<Crate> crate = other.Get<Crate>()) {
        crate->Explode(ExplosionPref);
        object().Destroy();
    } else if (other.Has<Bullet>()) {
        Explode();
    }
}

void Bullet::OnCollisionStay(const Collision& collision) {
    if (!collision.object || !collision.object->Has<Wall>()) return;
    Bounce(collision);
    // Catches a shell that Bounce could not send off, which would otherwise rest against the wall.
    if (Length(body->Velocity()) <= 0.05f) object().Destroy();
}

void Bullet::Explode() {
    Object& explosion = scene().Instantiate(ExplosionPref, transform().Position());
    SoundController::Instance()->PlayOnce(Clips::explosion, 0.5f);
    PlayParticles(explosion);
    tween::Scale(transform(), 0.0f, 0.25f);
    explosion.Destroy(0.5f);
    StartRoutine(Burst(explosion));
}

Routine Bullet::Burst(Object& explosion) {
    // Held as a Ref across the wait, so that the check below can tell whether the effect still
    // exists.
    const Ref<Object> blast = explosion;
    co_await Seconds(0.25f);
    if (blast) PlayParticles(*blast, false);
}

void BulletPoofSound::OnStart() {
    SoundController::Instance()->PlayOnce(Clips::explosion, 0.5f);
}

void Crate::Explode(const Template& explosion) {
    // The crate stays for about half a second while it shrinks, so another shell may still reach
    // it.
    if (exploded_) return;
    exploded_ = true;
    Object& blast = scene().Instantiate(explosion, transform().Position());
    SoundController::Instance()->PlayOnce(Clips::createExplosion, 0.5f);
    PlayParticles(blast);
    tween::Scale(transform(), 0.0f, 0.25f);
    blast.Destroy(0.5f);
    StartRoutine(Burst(blast));
}

Routine Crate::Burst(Object& explosion) {
    const Ref<Object> blast = explosion;
    co_await Seconds(0.25f);
    if (blast) PlayParticles(*blast, false);
    // Its collider is gone with its size; so, now, is the crate.
    object().Destroy(0.25f);
}

}  // namespace kb::TankPixel
