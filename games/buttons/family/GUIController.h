#pragma once

#include "games/common/GUIController.h"

namespace kb::buttons {

template <class Game>
class GUIController : public common::GUIController<Game> {
public:
    // These games resume without a sound, unless their scene sets one.
    GUIController() { this->resumeVolume = 0; }

protected:
    // How every celebration ends.
    void FinishCelebration() {
        this->Manager().ResetCanSystemGm();
        this->ShowEndPanel();
    }
};

}  // namespace kb::buttons
