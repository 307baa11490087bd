#pragma once

#include "art/ui/Buttons.h"

namespace kb::art {

inline constexpr Vec2 kGameTileSize{246, 248};

// A button with a game's picture above its name.
struct GameTile {
    ui::Button& button;
    ui::Image& picture;
    ui::Text& name;
    ui::Text& nameShadow;
};

GameTile AddGameTile(Object& parent, std::string name, Vec2 position);

}  // namespace kb::art
