#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kb::Rerazadir {

// One kind of item.
struct BrickPrefSO {
    Template brickPref;  // Carries its marker and a trigger.
    float spawnFrequence = 7.5f;
    // It stops counting towards the most at once this long after it appeared, and goes at twice this.
    float destroyTime = 4;
};

// What both markers do: leave a second after the match is decided.
class UpgradeItem : public Component {
public:
    bool isTaken = false;  // By some helicopter, at least once.
    bool counts = true;    // Towards the items on screen at once.

protected:
    void OnFrame() override;

private:
    bool leaving_ = false;
};

// Gives a burst of three shots forward.
class WeaponUpgradeBrick : public UpgradeItem {};

// Fires at once a shot in each of several directions.
class OctoFireUpgrade1 : public UpgradeItem {};

// Puts items in the sky, a kind at a time, while the match plays and fewer than `maxItemCount` count.
class UpgradeManager : public Component {
public:
    BrickPrefSO BrickSO;
    BrickPrefSO OctoBrickSO;
    float xMinDistance = 5;
    float xMaxDistance = 5;
    float yMinDistance = 5;
    float yMaxDistance = 5;
    int maxItemCount = 3;
    int SpawnedElementCount = 0;
    float spawnCounterDouble = 0;
    float spawnCounterOcto = 0;
    std::vector<Ref<Object>> upgrades;  // Every item spawned in this scene.

    void UpgradeTaken();
    void GameStarted(int count);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Spawn(const BrickPrefSO& kind);
    // Stops counting the item once.
    void Uncount(UpgradeItem& item);
    Routine DestroyInSec(float time, Ref<Object> goRef);
};

}  // namespace kb::Rerazadir
