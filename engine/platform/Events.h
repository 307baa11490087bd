#pragma once

#include "engine/platform/Window.h"

namespace kb::platform {

// Hands what the user has done since the last call to the input step and the screen. False if that was to quit.
bool PumpEvents(const Window& window);

}  // namespace kb::platform
