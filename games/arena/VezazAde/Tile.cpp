/*
 * Keeps a tile's owner, that player's list of painted tiles, the emblem and the colour in step as
 * tiles change hands.
 */
#include "games/arena/VezazAde/Tile.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/tween/Tween.h"
#include "games/arena/VezazAde/PlayerController.h"

namespace kb::VezazAde {

void Tile::OnStart() {
    mat = object().Get<MeshRenderer>()->material;
}

void Tile::Paint(PlayerController& player) {
    // Removed first even when the player already owns it, so a repeated touch moves the tile to
    // the end of the list and does not enter it twice.
    if (owner) std::erase(owner->paintedTiles, Ref<Tile>(*this));
    player.paintedTiles.emplace_back(*this);
    SetColor(player.colors.top);
    owner = player;
    ShowMark(player.index);
}

// Leaves paintedTiles and the colour alone; the caller has to see to both.
void Tile::OwnerNull() {
    owner = {};
    ShowMark(-1);
}

void Tile::ShowMark(int seat) {
    for (int each = 0; each < kSeatCount; ++each) {
        if (marks[each]) marks[each]->SetActive(each == seat);
    }
}

// A newer colour takes over from one still on its way.
void Tile::SetColor(Color c) {
    tween::KillAllOf(*this);
    tween::Tint(*this, mat->color, art::kWhite, kFlashTime).OnComplete(*this, [this, c] {
        tween::Tint(*this, mat->color, c, kTintTime);
    });
}

}  // namespace kb::VezazAde
