#pragma once

#include "games/arena/ZuziDuvev/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::ZuziDuvev {

// Reads the effect setting at every play, so a change reaches the match at once.
class SoundController : public arena::SoundController<Game> {
protected:
    void OnStart() override;
};

}  // namespace kb::ZuziDuvev
