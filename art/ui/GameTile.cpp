/*
 * Hangs a blank picture and an empty name, in two texts, on a button's face.
 */
#include "art/ui/GameTile.h"

namespace kb::art {

GameTile AddGameTile(Object& parent, std::string name, Vec2 position) {
    ui::Button& button = AddCardButton(parent, std::move(name), {.position = position, .size = kGameTileSize});
    Object& face = FaceOf(button);
    ui::Image& picture = AddShape(face, "Picture", {0, 23}, {224, 170}, {.cornerRadius = 19});
    ui::Text& shadow = AddLabel(face, "", {.position = {0, -89.5f}, .size = 26, .width = 218});
    shadow.color = kWhite;
    // Added last, the ink name lies over the white copy, 1.5 units higher.
    return {button, picture, AddLabel(face, "", {.position = {0, -88}, .size = 26, .width = 218}), shadow};
}

}  // namespace kb::art
