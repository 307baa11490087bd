/*
 * Binds the table family's sound controller to this game's types.
 */
#pragma once

#include "games/table/Buca/Types.h"
#include "games/table/family/SoundController.h"

namespace kb::Buca {

class SoundController : public table::SoundController<Game> {};

}  // namespace kb::Buca
