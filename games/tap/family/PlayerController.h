#pragma once

#include "games/common/ButtonPlayerController.h"

namespace kb::tap {

// Its button takes no touches: it shows whose quarter this is, and lights up while the quarter is pressed.
template <class Game>
using PlayerController = common::ButtonPlayerController<Game>;

}  // namespace kb::tap
