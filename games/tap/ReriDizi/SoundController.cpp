/*
 * Sets an engine's volume with short pitch revs, and points the shared loop source at a clip
 * before the base class plays it.
 */
#include "games/tap/ReriDizi/SoundController.h"

#include "core/GameSettings.h"

namespace kb::ReriDizi {

void SoundController::PlayLoopIncreasePitch(AudioSource& source, float volume) {
    source.volume = GameSettings::Instance()->mainGameVolume * volume;
    isSoundActive_ = !isSoundActive_;
    if (isSoundActive_) StartRoutine(Rev(source));
}

void SoundController::PlayLoop(Clips clip, bool play) {
    sourceFXLoop->clip = ClipOf(clip);
    sourceFXLoop->volume = EffectVolume();
    MatchSound::PlayLoop(play);
}

Routine SoundController::Rev(Ref<AudioSource> source) {
    source->pitch += 0.1f;
    co_await Seconds(0.5f);
    // Revs can overlap; one takes back its 0.1 only while the pitch is above defPitch.
    if (source->pitch > defPitch) source->pitch -= 0.1f;
}

}  // namespace kb::ReriDizi
