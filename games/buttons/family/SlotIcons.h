#pragma once

#include "engine/routine/Routine.h"
#include "games/common/HealthIcons.h"

namespace kb::buttons {

// The health icons of a game whose manager keeps them, one array a slot, rather than each player its own.
struct SlotIcons {
    common::HealthIcons healthGosP1;
    common::HealthIcons healthGosP2;
    common::HealthIcons healthGosP3;
    common::HealthIcons healthGosP4;

    // Of slot 1 to 4.
    common::HealthIcons& IconsOf(int slot);
    // Every slot's icons as far as the first slot has them.
    void ResetCanSystem();
};

// The hint that shows a seat where to tap: a hand and its print, which pop up, stay 3 s and go.
Routine ShowTapHint(Ref<Object> hint);

}  // namespace kb::buttons
