/*
 * Spawns pickups inside the borders while the match plays, on two countdowns, one for each kind,
 * up to a limit that grows with three and four players. GameStarted resets the countdowns and
 * clears old pickups, UpdateTime opens spawning after 3 s, and OnFrame runs the timers. Each timer
 * that runs out raises SpawnedElementCount, and OnUpGradeTaken lowers it and draws both countdowns
 * anew.
 */
#include "games/arena/VezazAde/UpgradeController.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "games/arena/VezazAde/GUIController.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/PlayerUpgradeController.h"
#include "games/arena/VezazAde/SoundController.h"

namespace kb::VezazAde {
namespace {

// Between the two, in whichever order they stand.
float Between(float a, float b) {
    // With four players the ends come swapped: if the default were 10, `low` would be 7 and `high`
    // 6.
    return random::Float(std::min(a, b), std::max(a, b));
}

}  // namespace

void UpgradeController::OnEnable() {
    Listen(PlayerUpgradeController::OnUpGradeTaken, &UpgradeController::UpgradeTaken);
    Listen(GUIController::onGameStarted, &UpgradeController::GameStarted);
}

void UpgradeController::OnStart() {
    UpgradBorders = scene().Find<BorderPoints>();
    StartRoutine(UpdateTime());
    SetSpawnStatsForPlayerCount(GameManager::Instance()->TotalPlayerCount);
}

Routine UpgradeController::UpdateTime() {
    co_await Seconds(3);
    // True lets OnFrame spawn, and false holds it back.
    UpgradeStop = true;
}

void UpgradeController::SetSpawnStatsForPlayerCount(int playerCount) {
    // Zero is already under RunTimer's threshold, so the first frame that may spawn brings both
    // kinds.
    spawnCounterDouble = 0;
    spawnCounterOcto = 0;
    SpawnedElementCount = 0;
    const float d = defMaxSpawnFreqDouble;
    const float omin = defMinSpawnFreqOcto;
    const float omax = defMaxSpawnFreqOcto;
    const int m = defMaxItemCount;
    if (playerCount == 4) {
        maxItemCount = m + 3;
        std::tie(minSpawnFreqDouble, maxSpawnFreqDouble) = std::pair(d - 3, d - 4);
        std::tie(minSpawnFreqOcto, maxSpawnFreqOcto) = std::pair(omin - 2, omax - 3);
    } else if (playerCount == 3) {
        maxItemCount = m + 2;
        std::tie(minSpawnFreqDouble, maxSpawnFreqDouble) = std::pair(d - 2, d - 2);
        std::tie(minSpawnFreqOcto, maxSpawnFreqOcto) = std::pair(omin - 2, omax - 2);
    } else {
        maxItemCount = m;
        std::tie(minSpawnFreqDouble, maxSpawnFreqDouble) = std::pair(d, d);
        std::tie(minSpawnFreqOcto, maxSpawnFreqOcto) = std::pair(omin, omax);
    }
}

// Pickups of the last match are cleared away, and the first ones of this match come 3 s in.
void UpgradeController::GameStarted(int count) {
    SetSpawnStatsForPlayerCount(count);
    UpgradeStop = false;
    // Ends a wait still running from OnStart or an earlier start, which would otherwise open
    // spawning too early.
    StopAllRoutines();
    StartRoutine(UpdateTime());
    for (const Ref<Object>& upgrade : upgrades) {
        // Pickups already destroyed stay in the list as empty references, hence the check.
        if (upgrade) upgrade->Destroy();
    }
}

void UpgradeController::OnFrame() {
    // While the field is full, both countdowns stand still.
    if (!UpgradeStop || SpawnedElementCount >= maxItemCount) return;
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    RunTimer(spawnCounterDouble, minSpawnFreqDouble, maxSpawnFreqDouble, 0);
    RunTimer(spawnCounterOcto, minSpawnFreqOcto, maxSpawnFreqOcto, 1);
}

void UpgradeController::RunTimer(float& counter, float low, float high, std::size_t pickup) {
    counter -= time::Delta();
    // A counter of 0.06 s and a frame of 0.016 s leave 0.044, so the pickup comes now.
    if (counter > 0.05f) return;
    SoundController::Instance()->PlayOnce(Clips::pop);
    // A template that the list lacks is not spawned.
    if (pickup < UpgradesPrefList.size()) Spawn(UpgradesPrefList[pickup]);
    counter = Between(low, high);
    ++SpawnedElementCount;
}

void UpgradeController::Spawn(const Template& pickup) {
    Object& upgrade = scene().Instantiate(pickup, object());
    upgrades.push_back(upgrade);
    tween::Scale(upgrade, 0.0f, 0);
    tween::Scale(upgrade, sizeScale, 0.2f);
    const BorderPoints& borders = *UpgradBorders;
    upgrade.SetPosition(
        {random::Float(borders.LEFT.x, borders.RIGHT.x), 0.5f, random::Float(borders.BOTTOM.z, borders.TOP.z)});
}

void UpgradeController::UpgradeTaken() {
    // Stays at zero or above, even if a pickup is taken just after SetSpawnStatsForPlayerCount has
    // cleared the count.
    if (SpawnedElementCount > 0) --SpawnedElementCount;
    // A pickup that was nearly due waits a whole new interval.
    spawnCounterDouble = Between(minSpawnFreqDouble, maxSpawnFreqDouble);
    spawnCounterOcto = Between(minSpawnFreqOcto, maxSpawnFreqOcto);
}

}  // namespace kb::VezazAde
