#pragma once

#include "games/table/Matchers/Types.h"
#include "games/table/family/SoundController.h"

namespace kb::Matchers {

// Starts a tune of its own as soon as the scene does.
class SoundController : public table::SoundController<Game> {
protected:
    void OnStart() override {
        table::SoundController<Game>::OnStart();
        PlayRandomMusic(1);
    }
};

}  // namespace kb::Matchers
