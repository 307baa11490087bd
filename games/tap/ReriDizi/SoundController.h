#pragma once

#include "games/tap/ReriDizi/Types.h"
#include "games/tap/family/SoundController.h"

namespace kb::ReriDizi {

class SoundController : public tap::SoundController<Game> {
public:
    // Sets an engine's volume, and revs it at every second call, whichever boats the calls come from.
    void PlayLoopIncreasePitch(AudioSource& source, float volume);
    void PlayLoop(Clips clip, bool play);

private:
    Routine Rev(Ref<AudioSource> source);

    bool isSoundActive_ = true;
};

}  // namespace kb::ReriDizi
