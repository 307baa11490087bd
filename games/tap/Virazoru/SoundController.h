#pragma once

#include "games/common/SoundController.h"
#include "games/tap/Virazoru/Types.h"

namespace kb::Virazoru {

// Its music waits for the countdown, and its effects read the setting at each play.
class SoundController : public common::SoundController<Game> {
public:
    // Silences every source of the pool.
    void StopTrafficSound();
};

}  // namespace kb::Virazoru
