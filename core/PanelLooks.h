#pragma once

#include "core/GameSettings.h"
#include "core/NewPausePanel.h"

namespace kb {

// "StartPanel", switched off. It covers the screen and takes every touch, so add it to the canvas last.
NewPausePanel& AddPausePanel(Object& canvas);
// "MenuButton": the round pause button at the top centre.
ui::Button& AddMenuButton(Object& canvas);

// With its pop-up, its loading panel and the shared click. The menu adds it, and so does a test that has no menu.
GameSettings& AddGameSettings(Scene& scene, std::vector<GameInfoSO> games);

}  // namespace kb
