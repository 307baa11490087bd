/*
 * Runs a ball from its growth to its end. Once grown it shrinks at intervals until it is small
 * enough to burst, and hitting an Obstacle bursts it at once. A burst returns the ball to its
 * pool, whereas a pause, the end of the game and a deciding hit destroy it, the last after a
 * second of melting.
 */
#include "games/arena/ZuziDuvev/SnowBall.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/PlayerPhysicsController.h"
#include "games/arena/ZuziDuvev/SoundController.h"

namespace kb::ZuziDuvev {

void SnowBall::OnWake() {
    body = object().Get<RigidBody>();
}

void SnowBall::OnEnable() {
    Listen(GameManager::onGamePause, [this] { object().Destroy(); });
    Listen(GameManager::onGameStateChanged, [this](GameStatus status) {
        if (status == GameStatus::End) object().Destroy();
    });
    Listen(PlayerPhysicsController::onMatchHit, [this] { StartRoutine(MeltAway()); });
}

void SnowBall::OnStart() {
    pss = object().GetAllInChildren<ParticleSystem>(true);
    // The dust is played by DustPlay at each collision, so it must not go off with the burst.
    std::erase(pss, dustCloud);
}

void SnowBall::OnPhysicsStep() {
    // Not while it is still growing: it would burst as it appears.
    if (t.IsRunning()) return;
    ballLifeTimeCounter -= time::Delta();
    if (ballLifeTimeCounter > 0.001f) return;
    // A ball 5 across goes to 4.5, 4.05, 3.645 and then about 3.28, which is under 3.5, so it
    // bursts at the fourth shrink. A new ball's counter starts at 0, so its first shrink comes as
    // soon as it has grown.
    transform().SetLocalScale(transform().LocalScale() * kShrink);
    if (transform().LocalScale().x <= kSmallest) ExplodeIt(transform().Position() + kUp * 0.5f);
    ballLifeTimeCounter = ballLifeTime;
}

void SnowBall::OnCollisionEnter(const Collision& collision) {
    Object& other = *collision.object;
    if (other.Has<Obstacle>()) {
        ExplodeIt(collision.Point());
        SoundController::Instance()->PlayOnce(Clips::pat, 0.05f);
    } else if (other.Has<SnowBall>()) {
        body->AddForce(Normalized(other.Position() - transform().Position()) * dircetionChangeForce);
        SoundController::Instance()->PlayOnce(Clips::snowClash, 0.25f);
    }
    StartRoutine(DustPlay(collision.Point()));
}

Routine SnowBall::Explode(Vec3 point) {
    TogglePFX(true, point);
    tween::Scale(transform(), 0.0f, 0.1f);
    SoundController::Instance()->PlayOnce(Clips::snowExplode, 0.45f);
    // Leaves the burst a second to play before the ball goes back to the pool.
    co_await Seconds(1);
    pool->Release(object());
    t.Kill();
}

Routine SnowBall::DustPlay(Vec3 point) {
    dustCloud->object().SetActive(true);
    dustCloud->transform().SetPosition(point);
    dustCloud->Play();
    co_await Seconds(0.5f);
    dustCloud->Stop();
}

void SnowBall::TogglePFX(bool play, Vec3 point) {
    for (const Ref<ParticleSystem>& effect : pss) {
        effect->transform().SetPosition(point);
        play ? effect->Play() : effect->Stop();
    }
}

Routine SnowBall::MeltAway() {
    tween::Scale(transform(), 0.0f, 1);
    co_await Seconds(1);
    object().Destroy();
}

}  // namespace kb::ZuziDuvev
