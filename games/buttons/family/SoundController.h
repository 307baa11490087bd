#pragma once

#include "games/common/SoundController.h"

namespace kb::buttons {

// Fades a random tune in when the scene starts.
template <class Game>
class SoundController : public common::SoundController<Game> {
protected:
    void OnStart() override {
        common::SoundController<Game>::OnStart();
        this->PlayRandomMusic(1);
    }
};

}  // namespace kb::buttons
