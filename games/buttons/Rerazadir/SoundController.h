#pragma once

#include "games/buttons/Rerazadir/Types.h"
#include "games/buttons/family/SoundController.h"

namespace kb::Rerazadir {

class SoundController : public buttons::SoundController<Game> {
public:
    // Plays the clip once on the loop source if that is idle, then waits `interval`: the rotor of whichever
    // helicopter finds the source free, for as long as any button is held.
    Routine PlayLoop(Clips clip, float interval, float pitch);
    // Silences the pooled sources. What plays goes on unheard, and keeps its source busy until it ends.
    void StopAllSFX();
};

}  // namespace kb::Rerazadir
