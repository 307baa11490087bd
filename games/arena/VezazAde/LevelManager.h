#pragma once

#include <vector>

#include "games/arena/VezazAde/Types.h"

namespace kb::VezazAde {

// The floor. Every direct child of its object is a tile.
class LevelManager : public Component {
public:
    Template tilePref;  // For PlaceTiles.
    int colCount = 0;
    int rowCount = 0;
    Color defTileColor;              // The manager's, taken at the start.
    std::vector<Ref<Object>> tiles;  // In child order.

    // Colours only: who owns what stays, though the owners' emblems go.
    void SetAllTileColors();
    // Lays a grid of new tiles round the origin. An odd count yields one row or column fewer.
    void PlaceTiles();

protected:
    void OnStart() override;
};

}  // namespace kb::VezazAde
