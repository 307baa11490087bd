#pragma once

#include <vector>

#include "core/SoundPool.h"
#include "engine/scene/SingleInstance.h"

namespace kb::MainMenu {

enum class FXClips { popup_open, popup_close, game_start, open_settings_popup, game_quality_arrows };
enum class MusicClips { song1 };

class SoundController : public SoundPool, public SingleInstance<SoundController> {
public:
    std::vector<AudioClip> clipsFX;     // By FXClips.
    std::vector<AudioClip> clipsMusic;  // By MusicClips.
    Ref<AudioSource> MusicSource;

    // At `volume` times the effect setting. It is dropped when every source is busy.
    void PlayOnce(FXClips clip, float volume = 1);
    // Music that is playing already plays on.
    void PlayMusicLoop(bool play, MusicClips clip, float fadeValue);
    void FadeMusic();
    void SetMusicVolume(float vol) { MusicSource->volume = vol; }

protected:
    void OnWake() override;
    void OnStart() override { StartRoutine(StartMusic()); }

private:
    Routine StartMusic();
};

// At the volume that all of the menu's effects share.
void PlayEffect(FXClips clip);

}  // namespace kb::MainMenu
