#pragma once

#include "games/buttons/ZarIzova/Types.h"
#include "games/buttons/family/SoundController.h"

namespace kb::ZarIzova {

class SoundController : public buttons::SoundController<Game> {
public:
    // At a pitch from 1 to 3, drawn anew for each play, so that no two crashes sound the same.
    void PlayOnceRandomPitch(Clips clip, float volume);
    // An engine that climbs while it drives and drops back to idle when it stops.
    void PlayLoopIncreasePitch(AudioSource& source, bool play, float step, float volume);
};

}  // namespace kb::ZarIzova
