/*
 * Passes the shared button movement component on to this family unchanged.
 */
#pragma once

#include "games/common/ButtonMovementController.h"

namespace kb::buttons {

template <class Game>
using PlayerMovementController = common::ButtonMovementController<Game>;

}  // namespace kb::buttons
