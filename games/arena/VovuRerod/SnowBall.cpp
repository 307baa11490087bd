/*
 * Runs a snowball from its making to its burst. A collision raises dust and a pat, and one with an
 * Obstacle also bursts the ball; the two routines then run side by side. The burst leaves a
 * separate explosion object that outlives the ball by a second.
 */
#include "games/arena/VovuRerod/SnowBall.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "games/arena/VovuRerod/GameManager.h"
#include "games/arena/VovuRerod/SoundController.h"

namespace kb::VovuRerod {

void SnowBall::OnEnable() {
    // In the hands or in the air, a ball does not outlast a pause.
    Listen(GameManager::onGamePaused, [this] { object().Destroy(); });
}

void SnowBall::OnStart() {
    tween::RotateBy(*ball, {0, 0, 90}, 0.1f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Incremental);
}

void SnowBall::OnCollisionEnter(const Collision& collision) {
    if (collision.object->Has<Obstacle>()) ExplodeIt(collision.Point());
    StartRoutine(DustPlay(collision.Point()));
    SoundController::Instance()->PlayOnce(Clips::grab, 0.05f);
}

void SnowBall::ExplodeIt(Vec3 pos) {
    if (!std::exchange(hasExploded_, true)) StartRoutine(Explode(pos));
}

Routine SnowBall::Explode(Vec3 pos) {
    exp = scene().Instantiate(IsFireball() ? explosionPref2Kirmizi : explosionPref, pos);
    // The scale has to be read before the shrink below begins: a ball at 3 gives an explosion that
    // goes to 1.5.
    tween::Scale(*exp, transform().LocalScale() * 0.5f, 0.1f);
    exp->Destroy(2);
    AltBallSnow->color = art::kWhite;
    SoundController::Instance()->PlayOnce(Clips::snowExplode, 0.45f);
    tween::Scale(transform(), 0.0f, 0.1f);
    // The ball has shrunk to nothing after 0.1 s; the rest of the second lets its dust finish.
    co_await Seconds(1);
    object().Destroy();
}

Routine SnowBall::DustPlay(Vec3 point) {
    dustCloud->object().SetActive(true);
    dustCloud->transform().SetPosition(point);
    dustCloud->Play();
    co_await Seconds(0.5f);
    dustCloud->Stop();
}

}  // namespace kb::VovuRerod
