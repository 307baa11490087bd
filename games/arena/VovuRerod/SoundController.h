#pragma once

#include "games/arena/VovuRerod/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::VovuRerod {

// Takes the effect setting when it starts, and then the music. Footsteps read the setting as they play.
class SoundController : public arena::SoundController<Game> {
protected:
    void OnStart() override;
    float FootVolume() const override;
};

}  // namespace kb::VovuRerod
