/*
 * Times the whale's visits and runs them. OnFrame counts down only during Play and then starts
 * Appear, which swims in, jumps and swims back. isRoutineEnded_ passes control between the two, so
 * visits never overlap and the wait begins after the last one ends.
 */
#include "games/tap/ReriDizi/Whale.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/tap/ReriDizi/GameManager.h"
#include "games/tap/ReriDizi/PlayerController.h"
#include "games/tap/ReriDizi/SoundController.h"

namespace kb::ReriDizi {

void Whale::OnStart() {
    startPos_ = transform().Position();
    endPos_ = startPos_ + kForward * finishOffset;
    callTimeCounter_ = random::Float(minCallTime, maxCallTime);
}

void Whale::OnFrame() {
    if (!isRoutineEnded_ || !GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    callTimeCounter_ -= time::Delta();
    if (callTimeCounter_ > 0.05f) return;
    StartRoutine(Appear());
    callTimeCounter_ = random::Float(minCallTime, maxCallTime);
    isRoutineEnded_ = false;
}

void Whale::TogglePFX(bool play, Object& effects) {
    PlayParticles(effects, play);
}

Routine Whale::Appear() {
    splashPFX->SetActive(false);
    tween::Move(transform(), endPos_, arrivingDuration).SetEase(Ease::Linear).OnComplete(*this, [this] {
        TogglePFX(false, *WavePFXs);
    });
    co_await Seconds(arrivingDuration);

    anim->SetBool("Jump", true);
    SoundController::Instance()->PlayOnce(Clips::whale, 0.75f);
    // As long as the Leap clip in WhaleModel.cpp, so the turn below comes at the bottom of the
    // dive.
    co_await Seconds(1.2f);

    TogglePFX(true, *WavePFXs);
    tween::LocalRotate(transform(), kZero, 0.1f);
    splashPFX->SetActive(true);
    SoundController::Instance()->PlayOnce(Clips::splash, 0.1f);
    anim->SetBool("Jump", false);
    tween::Move(transform(), startPos_, arrivingDuration);
    co_await Seconds(arrivingDuration);

    tween::LocalRotate(transform(), {0, 180, 0}, 0.4f);
    // With the default arrivingDuration a visit lasts 3 + 1.2 + 3 = 7.2 seconds before the
    // countdown resumes.
    isRoutineEnded_ = true;
}

}  // namespace kb::ReriDizi
