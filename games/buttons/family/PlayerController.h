#pragma once

#include "engine/ui/Graphic.h"
#include "games/common/ButtonPlayerController.h"
#include "games/common/HealthIcons.h"

namespace kb::buttons {

// A slot with a button and a row of hearts.
template <class Game>
class PlayerController : public common::ButtonPlayerController<Game> {
public:
    common::HealthIcons healthGos;  // Icon n is marked when n lives are left.
    Ref<ui::Text> scoreText;        // The lives as a number.

    void ResetCanSystem() { healthGos.Clear(); }
};

}  // namespace kb::buttons
