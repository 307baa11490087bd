/*
 * Fills the board's grid with tiles and decorations on start, as the two settings ask.
 */
#include "games/table/Checkers/LevelManager.h"

#include "engine/base/Random.h"

namespace kb::Checkers {

void LevelManager::OnStart() {
    if (createTiles) PlaceTiles();
    if (createRocks) PlaceRocks();
}

void LevelManager::PlaceTiles() {
    ForEachCell([this](int i, int j) {
        Object& tile = scene().Instantiate(tilePref, object().Child(0));
        const Vec3 step = tile.LocalScale();
        // With 8 rows and a tile scale of 2, x runs from -8 to 6, so positions are the tiles'
        // lower corners.
        tile.SetPosition({step.x * i, 0, step.z * j});
    });
}

void LevelManager::PlaceRocks() {
    ForEachCell([this](int i, int j) {
        // The upper bound is left out, so each index is valid; likewise 0 to 3 quarter turns
        // below.
        const Template& rock = rockPrefs.at(random::Int(0, static_cast<int>(rockPrefs.size())));
        Object& placed = scene().Instantiate(rock, object().Child(0));
        placed.SetRotation(FromEuler({0, 90.0f * random::Int(0, 4), 0}));
        placed.SetPosition({kRockPitch * i, 0, kRockPitch * j});
    });
}

}  // namespace kb::Checkers
