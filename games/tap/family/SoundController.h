#pragma once

#include "games/common/SoundController.h"

namespace kb::tap {

// Starts a random tune with the scene. A game whose music waits for the countdown uses common::SoundController.
template <class Game>
class SoundController : public common::SoundController<Game> {
public:
    float musicFadeTime = 1;

protected:
    void OnStart() override {
        common::SoundController<Game>::OnStart();
        this->PlayRandomMusic(musicFadeTime);
    }
};

}  // namespace kb::tap
