#pragma once

#include <memory>

#include "engine/tween/Playback.h"

namespace kb::tween {

// Has the frame loop run it, after all that were made before.
Playback& Schedule(std::unique_ptr<Playback> playback);
// Takes it back from the frame loop, for a sequence to run. Null if the frame loop does not have it.
std::unique_ptr<Playback> Unschedule(Ref<Playback> playback);

}  // namespace kb::tween
