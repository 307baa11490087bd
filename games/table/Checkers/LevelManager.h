#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kb::Checkers {

struct LevelManagerSettings {
    bool createTiles = false;
    bool createRocks = false;
    Template tilePref;  // Its local scale is the step from one tile to the next.
    std::vector<Template> rockPrefs;
    int colCount = 0;
    int rowCount = 0;
};

// Lays out the board's decoration under its child 0 when the scene starts: a grid of tiles, and one of pieces 5 apart,
// each turned a random number of quarter turns. An odd count gives one row or column less.
class LevelManager : public ComponentWith<LevelManagerSettings> {
public:
    static constexpr float kRockPitch = 5;

    void PlaceTiles();
    void PlaceRocks();

protected:
    void OnStart() override;

private:
    template <class Place>
    void ForEachCell(Place place) const {
        const int h = rowCount / 2, w = colCount / 2;
        for (int i = -h; i < h; ++i) {
            for (int j = -w; j < w; ++j) place(i, j);
        }
    }
};

}  // namespace kb::Checkers
