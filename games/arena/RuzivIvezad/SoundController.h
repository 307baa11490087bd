#pragma once

#include "games/arena/RuzivIvezad/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::RuzivIvezad {

// Reads the effect setting at every play, and keeps the street's hum going under the music.
class SoundController : public arena::SoundController<Game> {
public:
    static constexpr float kBackgroundVolume = 0.04f;

    Ref<AudioSource> bgSourceLoop;

    // Silent while the effect setting is at most 0.05.
    void PlayBGLoop(bool play);
    void PlayOnceTraffic(Clips clip, float volume) { PlayOnce(clip, volume); }
    // Mutes whatever the pool is playing.
    void StopTrafficSound();

protected:
    void OnStart() override;
};

}  // namespace kb::RuzivIvezad
