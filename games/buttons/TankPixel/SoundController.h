#pragma once

#include "games/buttons/TankPixel/Types.h"
#include "games/buttons/family/SoundController.h"

namespace kb::TankPixel {

class SoundController : public buttons::SoundController<Game> {
public:
    // Copied from the settings when the scene starts.
    float globalVolume = 0;     // Of the music.
    float globalSfxVolume = 0;  // Of the effects.

    // At a tenth of the effect volume: the tick of a charge light.
    void PlayOnceWithPitch(Clips clip, float pitch);
    void PlayMusicLoop(bool play, int clip, float fadeTime) override;

protected:
    void OnStart() override;
};

}  // namespace kb::TankPixel
