#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace kb {

// What the menu and the panels tell about one game.
struct GameInfoSO {
    int gameSceneNr = 0;  // The build index of its scene.
    std::string gameName;
    ui::Sprite gameIcon;
    std::string gameDescription;
    std::string gameVideo;  // Under assets/.
};

}  // namespace kb
