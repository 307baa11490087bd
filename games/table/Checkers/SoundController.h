/*
 * Gives Checkers its sound controller by filling the shared one with Game.
 */
#pragma once

#include "games/table/Checkers/Types.h"
#include "games/table/family/SoundController.h"

namespace kb::Checkers {

class SoundController : public table::SoundController<Game> {};

}  // namespace kb::Checkers
