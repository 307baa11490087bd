#pragma once

#include "games/arena/RuzivIvezad/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::RuzivIvezad {

// Reads the effect setting at every play, and keeps the street's hum going under the music.
class SoundController : public arena::SoundController<Game> {
public:
    static constexpr float kBackgroundVolume = 0.04f;
    // The street's own sounds leave this many sources idle, so that a knock-out, its cloud and the cheer are heard
    // however loud the traffic is.
    static constexpr int kKeptForTheMatch = 4;

    Ref<AudioSource> bgSourceLoop;

    // Silent while the effect setting is at most 0.05.
    void PlayBGLoop(bool play);
    // As PlayOnce, but dropped when only the kept sources are idle. Returns the source it plays on, if any.
    Ref<AudioSource> PlayOnceTraffic(Clips clip, float volume);
    // Mutes whatever the pool is playing.
    void StopTrafficSound();

protected:
    void OnStart() override;
};

}  // namespace kb::RuzivIvezad
