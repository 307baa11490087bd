#pragma once

#include "games/buttons/Pong/Types.h"
#include "games/buttons/family/SoundController.h"

namespace kb::Pong {

class SoundController : public buttons::SoundController<Game> {
public:
    // At a pitch drawn anew for each play, so that a rally never sounds the same twice.
    void PlayRandomPitch(Clips clip, float volume);
};

}  // namespace kb::Pong
