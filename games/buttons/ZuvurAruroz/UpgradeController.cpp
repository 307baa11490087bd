/*
 * Spawns two kinds of pickup, each on its own timer, while the match is in play. A match start
 * resets the count, timers and ranges and destroys the earlier pickups. From then on OnFrame runs
 * the timers down, and PlaceUpgrade parents each new pickup to its point, which marks that point
 * as occupied. Each spawn also tosses a coin for the kind to arm next, and a taken pickup lowers
 * the count and redraws both timers.
 */
#include "games/buttons/ZuvurAruroz/UpgradeController.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "games/buttons/ZuvurAruroz/GUIController.h"
#include "games/buttons/ZuvurAruroz/GameManager.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/PlayerUpgradeManager.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"

namespace kb::ZuvurAruroz {

void UpgradeController::OnEnable() {
    Listen(PlayerUpgradeManager::OnUpGradeTaken, &UpgradeController::UpgradeTaken);
    Listen(GUIController::onGameStarted, &UpgradeController::GameStarted);
}

void UpgradeController::SetSpawnStatsForPlayerCount(int playerCount) {
    spawnCounterDouble = 0;
    spawnCounterOcto = 0;
    SpawnedElementCount = 0;
    // Starting from the defaults keeps the cuts below from adding up over several matches. With
    // the header's values, four ships get a cap of 8, and after a pickup is taken 1.5 to 6 s for
    // double-fire and 1 to 5 s for octo-fire.
    maxItemCount = defMaxItemCount;
    minSpawnFreqDouble = defMinSpawnFreqDouble;
    maxSpawnFreqDouble = defMaxSpawnFreqDouble;
    minSpawnFreqOcto = defMinSpawnFreqOcto;
    maxSpawnFreqOcto = defMaxSpawnFreqOcto;
    if (playerCount == 3) {
        maxItemCount += 2;
        minSpawnFreqDouble -= 1;
        maxSpawnFreqDouble -= 1;
        minSpawnFreqOcto -= 2;
        maxSpawnFreqOcto -= 2;
    } else if (playerCount == 4) {
        maxItemCount += 3;
        minSpawnFreqDouble -= 1.5f;
        maxSpawnFreqDouble -= 2;
        minSpawnFreqOcto -= 2;
        maxSpawnFreqOcto -= 3;
    }
}

void UpgradeController::GameStarted(int count) {
    SetSpawnStatsForPlayerCount(count);
    for (const Ref<Object>& upgrade : upgrades) {
        if (upgrade) upgrade->Destroy();
    }
}

void UpgradeController::OnFrame() {
    // At the cap, or outside Play, both timers stand still.
    if (SpawnedElementCount >= maxItemCount || !GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;

    spawnCounterDouble -= time::Delta();
    log::Info("timer {}", spawnCounterDouble);
    if (spawnCounterDouble <= 0.05f && !teksefer) {
        const Ref<Object> point = DrawSpawnPoint();
        // An occupied point leaves the timer due, so the next frame in play draws again.
        if (point && point->ChildCount() == 0) {
            SoundController::Instance()->PlayOnce(Clips::pop);
            Object& upgrade = scene().Instantiate(UpgradesPrefList.at(0), object());
            // Must come before PlaceUpgrade, whose coin may clear it again.
            teksefer = true;
            PlaceUpgrade(upgrade, *point);
        }
    }

    spawnCounterOcto -= time::Delta();
    if (spawnCounterOcto <= 0.05f && !teksefer2) {
        const Ref<Object> point = DrawSpawnPoint();
        if (point && point->ChildCount() == 0) {
            log::Info("sdsd1");
            SoundController::Instance()->PlayOnce(Clips::pop);
            Object& upgrade = scene().Instantiate(UpgradesPrefList.at(1), object());
            teksefer2 = true;
            PlaceUpgrade(upgrade, *point);
        }
    }
}

Ref<Object> UpgradeController::DrawSpawnPoint() const {
    const int count = SpawnPointsParent->ChildCount();
    // The upper bound of the draw is exclusive: four children give 0, 1 or 2, and a single child
    // would leave nothing to draw.
    if (count < 2) return {};
    return SpawnPointsParent->Child(random::Int(0, count - 1));
}

void UpgradeController::PlaceUpgrade(Object& upgrade, Object& point) {
    upgrade.SetParent(point);
    upgrades.emplace_back(upgrade);
    upgrade.SetLocalScale(0);
    tween::Scale(upgrade, sizeScale, 0.2f);
    upgrade.SetLocalPosition(kZero);
    ++SpawnedElementCount;
    // Gives 0 or 1. After a double-fire spawn, a 1 arms octo-fire for 5, 6 or 7 s and leaves
    // double-fire waiting until a later spawn draws 0.
    randomSayi = random::Int(0, 2);
    const auto rearm = static_cast<float>(random::Int(5, 8));
    if (randomSayi == 1) {
        spawnCounterOcto = rearm;
        teksefer2 = false;
    } else {
        spawnCounterDouble = rearm;
        teksefer = false;
    }
}

void UpgradeController::UpgradeTaken() {
    if (SpawnedElementCount > 0) --SpawnedElementCount;
    // The waiting flags stay as they are, so a kind that waits for the coin does not spawn even
    // when its new time runs out.
    spawnCounterDouble = random::Float(minSpawnFreqDouble, maxSpawnFreqDouble);
    spawnCounterOcto = random::Float(minSpawnFreqOcto, maxSpawnFreqOcto);
}

}  // namespace kb::ZuvurAruroz
