#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "games/buttons/TankPixel/Types.h"

namespace kb::TankPixel {

// On the root of each obstacle piece: which way the piece is turned.
class WallParent : public Component {
public:
    WallDirection direction = WallDirection::Right;
};

// Lays out the yard anew for every match: two obstacle pieces, a ground and a few crates.
class LevelGenerator : public Component {
public:
    std::vector<Template> Obstacles;
    std::vector<Ref<Object>> ObstacleSpawnPositions;  // Where the two pieces go.
    Ref<MeshRenderer> ground;
    std::vector<MaterialPtr> GroundMats;
    Template CratePref;
    int minCrateNr = 3;
    int maxCrateNr = 5;  // Excluded.

    void Refresh() { StartRoutine(RefreshRoutine()); }
    void CreateLevel();
    void DestroyLevel();
    void SpawnCrates();

protected:
    void OnStart() override { CreateLevel(); }

private:
    Routine RefreshRoutine();
    void Place(const Template& piece, Object& spawn, float rightTurn);

    std::vector<Ref<Object>> leaving_;  // Pieces that DestroyLevel has sent away.
};

}  // namespace kb::TankPixel
