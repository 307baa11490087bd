#pragma once

#include "games/table/Connect/Types.h"
#include "games/table/family/SoundController.h"

namespace kb::Connect {

// Plays every effect at the effect setting that it found when the scene started.
class SoundController : public table::SoundController<Game> {};

}  // namespace kb::Connect
