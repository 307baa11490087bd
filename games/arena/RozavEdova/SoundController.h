#pragma once

#include "games/arena/RozavEdova/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::RozavEdova {

// Takes the effect setting when the match starts. The music waits for the end of the countdown.
class SoundController : public arena::SoundController<Game> {
public:
    // Plays only when a whole number drawn from 0 to 99 is at most `probability`.
    void PlayOnceMaybe(Clips clip, float volume, float probability) {
        if (static_cast<float>(random::Int(0, 100)) > probability) return;
        PlayOnce(clip, volume);
    }
};

}  // namespace kb::RozavEdova
