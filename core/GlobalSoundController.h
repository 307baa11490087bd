#pragma once

#include <vector>

#include "core/SoundPool.h"
#include "engine/scene/SingleInstance.h"

namespace kb {

enum class GlobalClips { continueBTN_PausePanel };

// The effect player of the shared panel and pop-up. It lives beside GameSettings, so no game needs one of its own.
class GlobalSoundController : public SoundPool, public SingleInstance<GlobalSoundController> {
public:
    std::vector<AudioClip> clipsFX;  // By GlobalClips.

    // At `volume` times the effect setting. It is dropped when every source is busy.
    void PlayOnce(GlobalClips clip, float volume = 1);

protected:
    void OnWake() override;
};

// Silent when there is no effect player.
void PlaySharedClick();

}  // namespace kb
