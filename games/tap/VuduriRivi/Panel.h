#pragma once

#include <array>

#include "engine/ui/Controls.h"

namespace kb::VuduriRivi {

struct StartPanel {
    Ref<Object> root;                                   // "StartPanel", switched off.
    std::array<Ref<ui::Button>, 3> playerCountButtons;  // "Players2" to "Players4".
    Ref<ui::Button> mainMenuButton;
};

// The game's own panel, in the style of the shared one: a race for two, three or four, or back to the menu.
// It covers the screen and takes every touch, so add it to the canvas last.
StartPanel AddStartPanel(Object& canvas);

}  // namespace kb::VuduriRivi
