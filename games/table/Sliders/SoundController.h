/*
 * Gives Sliders its own sound controller type, bound to its `Game`.
 */
#pragma once

#include "games/table/Sliders/Types.h"
#include "games/table/family/SoundController.h"

namespace kb::Sliders {

class SoundController : public table::SoundController<Game> {};

}  // namespace kb::Sliders
