/*
 * Controls the music source, the looping effect and effects played at a pitch of their own. Music
 * starts silent and is tweened up to the stored setting, while halving and doubling change the
 * source's volume directly. Effect volume comes either from the copy made in OnStart or from the
 * live setting.
 */
#include "games/common/MatchSound.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace kb::common {

void MatchSound::OnStart() {
    globalVolume_ = GameSettings::Instance()->mainGameVolume;
}

float MatchSound::EffectVolume() const {
    return effectVolumeIs == EffectVolumeIs::CopiedAtStart ? globalVolume_ : GameSettings::Instance()->mainGameVolume;
}

void MatchSound::PlayMusicLoop(bool play, int clip, float fadeTime) {
    MusicSource->loop = play;
    if (!play) return MusicSource->Stop();
    // Comes before volume and clip are touched, so a repeated call leaves the running tune as it
    // is.
    if (MusicSource->IsPlaying()) return;
    MusicSource->volume = 0;
    MusicSource->clip = clipsMusic.at(clip);
    MusicSource->Play();
    tween::Volume(*MusicSource, GameSettings::Instance()->mainMusicVolume, fadeTime);
}

void MatchSound::PlayRandomMusic(float fadeTime) {
    PlayMusicLoop(true, random::Int(0, static_cast<int>(clipsMusic.size())), fadeTime);
}

void MatchSound::FadeMusic() {
    // Only the volume drops; stopping the source takes PlayMusicLoop with false.
    tween::Volume(*MusicSource, 0, 0.5f);
}

void MatchSound::HalveMusic() {
    MusicSource->volume *= 0.5f;
}

void MatchSound::DoubleMusic() {
    // With a setting of 0.8, 0.4 doubles back to 0.8, and 0.6 is held at 0.8 instead of reaching
    // 1.2.
    MusicSource->volume = std::min(MusicSource->volume * 2, GameSettings::Instance()->mainMusicVolume);
}

void MatchSound::PlayLoop(bool play) {
    sourceFXLoop->loop = play;
    if (!play) return sourceFXLoop->Stop();
    if (!sourceFXLoop->IsPlaying()) sourceFXLoop->Play();
}

void MatchSound::PlayAtPitch(const AudioClip& clip, float volume, float pitch) {
    if (const Ref<AudioSource> source = FreeSource()) {
        source->pitch = pitch;
        PlayOn(*source, clip, volume);
    }
    for (const Ref<AudioSource>& source : sources) source->pitch = defPitch;
}

}  // namespace kb::common
