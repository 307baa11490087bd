#pragma once

#include <vector>

#include "core/SoundPool.h"

namespace kb::common {

// When a game looks at the effect setting.
enum class EffectVolumeIs { ReadAtEachPlay, CopiedAtStart };

// The side of a game's sound controller that does not depend on its clips: the music and the looping effect.
class MatchSound : public SoundPool {
public:
    Ref<AudioSource> MusicSource;
    Ref<AudioSource> sourceFXLoop;
    std::vector<AudioClip> clipsMusic;
    float defPitch = 1;
    EffectVolumeIs effectVolumeIs = EffectVolumeIs::ReadAtEachPlay;

    float EffectVolume() const;

    // Fades entry `clip` in to the music setting, unless music is playing already; false stops the music.
    virtual void PlayMusicLoop(bool play, int clip, float fadeTime);
    void PlayRandomMusic(float fadeTime = 1);
    void FadeMusic();
    void HalveMusic();
    // Never above the setting, which a fade-in may have reached since it was halved.
    void DoubleMusic();

    void PlayLoop(bool play);

protected:
    void OnStart() override;

    // Afterwards every source of the pool is back at `defPitch`.
    void PlayAtPitch(const AudioClip& clip, float volume, float pitch);

private:
    float globalVolume_ = 0;
};

}  // namespace kb::common
