#pragma once

#include "games/buttons/ZuvurAruroz/Types.h"
#include "games/buttons/family/SoundController.h"

namespace kb::ZuvurAruroz {

// The effects, the music, and the engine hum that every ship shares.
class SoundController : public buttons::SoundController<Game> {
public:
    float globalVolume = 0;  // The effect setting, copied when the scene starts.

    // Starts the hum unless it is playing, or stops it. It plays at the full effect volume, whatever it is given.
    void PlayLoop(bool play, float volume);

protected:
    void OnStart() override;
};

}  // namespace kb::ZuvurAruroz
