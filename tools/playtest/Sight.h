#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bounds.h"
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

// The box on the viewport (x and y, and the depth) around what is drawn of a seat's player, counted from 1; empty
// while none of it is.
std::optional<render::Bounds> WhereSeatIsSeen(int seat);

// The name of the game's GameStatus member; empty outside a game.
std::string Status();
bool ShowsEndPanel();

}  // namespace kb::playtest
