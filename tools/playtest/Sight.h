#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Controls.h"

// What a person in front of the screen can tell.
namespace kb::playtest {

// The buttons that a finger put on their centre would reach, in scene order.
std::vector<Ref<ui::Button>> VisibleButtons();
// By its object's name or its label. Empty if none is visible.
Ref<ui::Button> FindButton(std::string_view text);
std::vector<std::string> VisibleTexts();
// The screen point in the middle of a component's rectangle.
Vec2 CentreOf(const Component& element);

// The name of the game's GameStatus member; empty outside a game.
std::string Status();
bool ShowsEndPanel();

}  // namespace kb::playtest
