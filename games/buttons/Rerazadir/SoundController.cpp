/*
 * Plays a looping clip for whichever caller finds the one loop source idle, and mutes the pooled
 * sources.
 */
#include "games/buttons/Rerazadir/SoundController.h"

#include "core/GameSettings.h"

namespace kb::Rerazadir {

Routine SoundController::PlayLoop(Clips clip, float interval, float pitch) {
    if (!sourceFXLoop->IsPlaying()) {
        sourceFXLoop->volume = GameSettings::Instance()->mainGameVolume;
        sourceFXLoop->pitch = pitch;
        sourceFXLoop->PlayOneShot(ClipOf(clip));
    }
    // Waits even if the source was busy, so a caller that repeats this does not spin.
    co_await Seconds(interval);
}

void SoundController::StopAllSFX() {
    for (const Ref<AudioSource>& source : sources) source->volume = 0;
}

}  // namespace kb::Rerazadir
