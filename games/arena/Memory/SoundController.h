#pragma once

#include "games/arena/Memory/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::Memory {

// Takes the effect setting when the match starts. The music waits for the countdown, and footsteps vary more in pitch.
class SoundController : public arena::SoundController<Game> {};

}  // namespace kb::Memory
