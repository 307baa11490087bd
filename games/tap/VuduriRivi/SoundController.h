#pragma once

#include "games/tap/VuduriRivi/Types.h"
#include "games/tap/family/SoundController.h"

namespace kb::VuduriRivi {

class SoundController : public tap::SoundController<Game> {
public:
    // The tune always fades in over a second, whatever the caller asks.
    void PlayMusicLoop(bool play, int clip, float) override { MatchSound::PlayMusicLoop(play, clip, 1); }
};

}  // namespace kb::VuduriRivi
