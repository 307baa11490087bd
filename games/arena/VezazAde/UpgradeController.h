#pragma once

#include <vector>

#include "core/BorderPoints.h"
#include "engine/scene/Scene.h"
#include "games/arena/VezazAde/Types.h"

namespace kb::VezazAde {

// Drops the pickups on the floor: a banking pickup and a burst pickup, each on its own timer, faster with more players
// and never more than a handful at once.
class UpgradeController : public Component {
public:
    std::vector<Template> UpgradesPrefList;  // The banking pickup, then the burst pickup.
    Ref<BorderPoints> UpgradBorders;
    float defMaxSpawnFreqDouble = 6;
    float defMinSpawnFreqOcto = 3;
    float defMaxSpawnFreqOcto = 8;
    int defMaxItemCount = 5;
    float minSpawnFreqDouble = 0;
    float maxSpawnFreqDouble = 0;
    float minSpawnFreqOcto = 0;
    float maxSpawnFreqOcto = 0;
    int maxItemCount = 0;
    float spawnCounterDouble = 0;  // Seconds to the next banking pickup.
    float spawnCounterOcto = 0;    // And to the next burst pickup.
    int SpawnedElementCount = 0;   // On the floor, as far as it knows.
    std::vector<Ref<Object>> upgrades;
    float sizeScale = 2;
    bool UpgradeStop = false;  // It spawns only while this is true.

    void SetSpawnStatsForPlayerCount(int playerCount);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void UpgradeTaken();
    void GameStarted(int count);
    Routine UpdateTime();
    void RunTimer(float& counter, float low, float high, std::size_t pickup);  // By its place in the list.
    void Spawn(const Template& pickup);
};

}  // namespace kb::VezazAde
