#pragma once

#include "games/common/SoundController.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

// Its music waits for the countdown, and its effects keep the setting they found when the scene began.
class SoundController : public common::SoundController<Game> {};

}  // namespace kb::Zuvozid
