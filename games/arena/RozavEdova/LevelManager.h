#pragma once

#include <vector>

#include "core/BorderPoints.h"
#include "engine/scene/Scene.h"
#include "games/arena/RozavEdova/Types.h"

namespace kb::RozavEdova {

// Spawns each batch of chicks at random places in the yard, and shows a coop for each player in play.
// It has to start after the game manager, whose chick count it takes.
class LevelManager : public Component {
public:
    Template ChickPref;
    Ref<BorderPoints> borders;  // The yard's.
    float borderOffset = 1;
    int ChickCount = 10;
    std::vector<Ref<Object>> chicks;  // Every one spawned so far.
    std::vector<Ref<Object>> coops;   // Slot 1's first; at least four.

    static constexpr float kSpawnHeight = 0.61f;

    void SpawnChicks();
    // A new batch, and the coops of the first `nrPlayers` slots.
    void ResetLevel(int nrPlayers, bool toggle);
    void DestroyAllChicks();
    void ToggleAllCoops(int nrPlayers, bool toggle);

protected:
    void OnStart() override;
};

}  // namespace kb::RozavEdova
