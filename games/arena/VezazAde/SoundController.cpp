/*
 * Starts random music with the scene and runs the sleep sound on a source that the caller gives,
 * apart from the pool that PlayOnceThisStopAllOther silences.
 */
#include "games/arena/VezazAde/SoundController.h"

namespace kb::VezazAde {

void SoundController::OnStart() {
    arena::SoundController<Game>::OnStart();
    PlayRandomMusic(0);
}

void SoundController::PlayOnceThisStopAllOther(Clips clip, float volume) {
    for (const Ref<AudioSource>& source : sources) source->Stop();
    PlayOnce(clip, volume);
}

void SoundController::PlaySleep(AudioSource& source, Clips clip, float volume) {
    if (source.IsPlaying()) return;
    // With an effect volume of 0.5, a volume of 0.85 is passed on as 0.425.
    PlayOn(source, ClipOf(clip), EffectVolume() * volume);
}

void SoundController::StopSleepSound(AudioSource& source) {
    source.Stop();
    source.clip = {};
    source.volume = 0;
}

}  // namespace kb::VezazAde
