#pragma once

#include <vector>

#include "core/BorderPoints.h"
#include "engine/anim/AnimatorController.h"
#include "games/arena/ZuduvIriru/Types.h"

namespace kb::ZuduvIriru {

// Raises a wave of monsters at the spawn points whenever a match starts.
class LevelManager : public Component {
public:
    static constexpr float kSpawnHeight = 0.615f;
    static constexpr float kSpread = 3;  // How far from its point a monster may rise.

    Template GhostPref;
    Template ressTurs;  // The puff of earth where one rises, placed by its own position as an offset.
    Ref<BorderPoints> borders;
    std::vector<Ref<SpawnPoints>> spawnPoints;
    std::vector<ControllerPtr> animControllers;
    int GhostCount = 10;
    std::vector<Ref<Object>> ghosts;  // Every monster of this scene, gone ones included.

    void ResetLevel();
    void KillAll();
    void SpawnWave();

protected:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace kb::ZuduvIriru
