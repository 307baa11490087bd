/*
 * Gathers the floor's tiles at the start and gives them back the bare colour for each match; until
 * OnStart has run the list is empty and repainting does nothing.
 */
#include "games/arena/VezazAde/LevelManager.h"

#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/Tile.h"

namespace kb::VezazAde {

void LevelManager::OnStart() {
    defTileColor = GameManager::Instance()->defTileColor;
    for (const Ref<Object>& child : object().Children()) tiles.push_back(child);
}

void LevelManager::SetAllTileColors() {
    for (const Ref<Object>& tile : tiles) {
        if (const Ref<Tile> painted = tile->Get<Tile>()) {
            painted->SetColor(defTileColor);
            painted->HideMark();
        }
    }
}

void LevelManager::PlaceTiles() {
    // Whole division: 5 rows give 2, so i runs from -2 to 1. With tiles of scale 3 they lie at -6,
    // -3, 0 and 3.
    const int rows = rowCount / 2;
    const int columns = colCount / 2;
    for (int i = -rows; i < rows; ++i) {
        for (int j = -columns; j < columns; ++j) {
            Object& tile = scene().Instantiate(tilePref, object());
            const Vec3 scale = tile.LocalScale();
            tile.SetPosition({scale.x * static_cast<float>(i), 0, scale.z * static_cast<float>(j)});
        }
    }
}

}  // namespace kb::VezazAde
