#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "games/buttons/ZuvurAruroz/Types.h"

namespace kb::ZuvurAruroz {

// Puts double-fire and octo-fire pickups on free spawn points, each kind on its own timer, the more often and the more
// at once the more ships there are.
class UpgradeController : public Component {
public:
    std::vector<Template> UpgradesPrefList;  // The double-fire pickup, then the octo-fire one.
    Ref<Object> SpawnPointsParent;           // A child without children of its own is a free spawn point.

    // For two ships; the others go from these.
    float defMinSpawnFreqDouble = 3;
    float defMaxSpawnFreqDouble = 8;
    float defMinSpawnFreqOcto = 3;
    float defMaxSpawnFreqOcto = 8;
    int defMaxItemCount = 5;

    float minSpawnFreqDouble = 3;
    float maxSpawnFreqDouble = 8;
    float minSpawnFreqOcto = 3;
    float maxSpawnFreqOcto = 8;
    int maxItemCount = 5;

    float spawnCounterDouble = 0;  // Seconds to the next pickup of each kind.
    float spawnCounterOcto = 0;
    int SpawnedElementCount = 0;
    std::vector<Ref<Object>> upgrades;  // Every pickup made.
    float sizeScale = 2;
    int randomSayi = 0;
    bool teksefer = false;   // The double-fire timer waits until a spawn's coin picks it again.
    bool teksefer2 = false;  // And the octo-fire one.

    void SetSpawnStatsForPlayerCount(int playerCount);
    void GameStarted(int count);
    void UpgradeTaken();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    // A spawn point drawn at random, never the last.
    Ref<Object> DrawSpawnPoint() const;
    void PlaceUpgrade(Object& upgrade, Object& point);
};

}  // namespace kb::ZuvurAruroz
