/*
 * Gives tap games the shared button-driven movement under the family's own name.
 */
#pragma once

#include "games/common/ButtonMovementController.h"

namespace kb::tap {

template <class Game>
using PlayerMovementController = common::ButtonMovementController<Game>;

}  // namespace kb::tap
