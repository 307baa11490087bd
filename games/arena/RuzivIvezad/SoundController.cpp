/*
 * Starts the music and the looping street sound, and limits how much of the source pool traffic
 * may take.
 */
#include "games/arena/RuzivIvezad/SoundController.h"

#include "core/GameSettings.h"

namespace kb::RuzivIvezad {

void SoundController::OnStart() {
    arena::SoundController<Game>::OnStart();
    PlayRandomMusic(1);
    PlayBGLoop(true);
}

void SoundController::PlayBGLoop(bool play) {
    bgSourceLoop->loop = play;
    bgSourceLoop->volume = GameSettings::Instance()->mainGameVolume <= 0.05f ? 0 : kBackgroundVolume;
    if (!play) return bgSourceLoop->Stop();
    if (!bgSourceLoop->IsPlaying()) bgSourceLoop->Play();
}

Ref<AudioSource> SoundController::PlayOnceTraffic(Clips clip, float volume) {
    Ref<AudioSource> free;
    int idle = 0;
    for (const Ref<AudioSource>& source : sources) {
        if (source->IsPlaying()) continue;
        if (!free) free = source;
        ++idle;
    }
    // With the 16 sources that AddSounds asks for, 11 playing leave 5 idle and the sound is
    // played; 12 leave 4 and it is dropped.
    if (idle <= kKeptForTheMatch) return {};
    PlayOn(*free, ClipOf(clip), EffectVolume() * volume);
    return free;
}

void SoundController::StopTrafficSound() {
    for (const Ref<AudioSource>& source : sources) source->volume = 0;
}

}  // namespace kb::RuzivIvezad
