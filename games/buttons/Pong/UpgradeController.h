#pragma once

#include <array>

#include "core/BorderPoints.h"
#include "engine/scene/Scene.h"
#include "games/buttons/Pong/Types.h"

namespace kb::Pong {

// Drops a pickup somewhere on the table now and then, while fewer than a few are about.
class UpgradeController : public Component {
public:
    Ref<BorderPoints> UpgradBorders;
    std::array<Template, 2> upgrades;  // A speed-up and a size-down.
    float spawnIntervalConstant = 6;
    float spawnIntervalCounter = 0;
    int maxItemCount = 3;
    int spawnItemCount = 0;  // Dropped and not yet counted as taken.

    // For either kind, despite its name.
    void onSpeedUpTaken();

protected:
    void OnEnable() override;
    void OnStart() override { spawnIntervalCounter = spawnIntervalConstant; }
    void OnFrame() override;
};

}  // namespace kb::Pong
