#pragma once

#include "engine/base/Random.h"
#include "games/tap/ReriDizi/SoundController.h"

namespace kb::ReriDizi {

// The bang of a firework, when it is first switched on.
class FireworksSound1 : public Component {
protected:
    void OnStart() override {
        SoundController::Instance()->PlayOnce(random::Int(0, 2) == 0 ? Clips::fireworks1 : Clips::fireworks2);
    }
};

}  // namespace kb::ReriDizi
