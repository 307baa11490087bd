/*
 * Spawns two kinds of item on separate timers while the match plays, and keeps the count that caps
 * them. Being taken and running out of time both lower the count through Uncount. The marker on
 * each item holds the flags that its taker, its timeout routine and the manager share.
 */
#include "games/buttons/Rerazadir/Upgrades.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Rerazadir/GUIController.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/PlayerUpgradeController.h"
#include "games/buttons/Rerazadir/SoundController.h"

namespace kb::Rerazadir {

void UpgradeItem::OnFrame() {
    if (leaving_ || !GameManager::Instance()->EfektSil) return;
    // Without this, the delayed destruction would be asked for again on each frame until the item
    // is gone.
    leaving_ = true;
    object().Destroy(1);
}

void UpgradeManager::OnEnable() {
    Listen(PlayerUpgradeController::OnUpGradeTaken, &UpgradeManager::UpgradeTaken);
    Listen(GUIController::onGameStarted, &UpgradeManager::GameStarted);
}

void UpgradeManager::OnStart() {
    spawnCounterDouble = BrickSO.spawnFrequence;
    spawnCounterOcto = OctoBrickSO.spawnFrequence;
}

void UpgradeManager::OnFrame() {
    if (SpawnedElementCount >= maxItemCount || !GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    // The second kind does not look at the most again, so one frame can bring one item over it.
    spawnCounterDouble -= time::Delta();
    // At the default of 7.5 seconds, a kind comes about every 7.45 seconds of play. The timers
    // stand still while the count is at its most, because OnFrame returns before it subtracts.
    if (spawnCounterDouble <= 0.05f) {
        Spawn(BrickSO);
        spawnCounterDouble = BrickSO.spawnFrequence;
    }
    spawnCounterOcto -= time::Delta();
    if (spawnCounterOcto <= 0.05f) {
        Spawn(OctoBrickSO);
        spawnCounterOcto = OctoBrickSO.spawnFrequence;
    }
}

void UpgradeManager::Spawn(const BrickPrefSO& kind) {
    SoundController::Instance()->PlayOnce(Clips::pop);
    const Vec3 at{random::Float(xMinDistance, xMaxDistance), random::Float(yMinDistance, yMaxDistance), 0};
    Object& item = scene().Instantiate(kind.brickPref, at);
    // Read before the scale is zeroed, as it is the size to grow back to.
    const float size = item.LocalScale().x;
    item.SetLocalScale(0);
    tween::Scale(item, size, 0.2f);
    upgrades.emplace_back(item);
    StartRoutine(DestroyInSec(kind.destroyTime, item));
    ++SpawnedElementCount;
}

void UpgradeManager::Uncount(UpgradeItem& item) {
    // The exchange returns the old value, so an item that is taken and later times out lowers the
    // count once.
    if (!std::exchange(item.counts, false)) return;
    SpawnedElementCount = std::max(SpawnedElementCount - 1, 0);
}

void UpgradeManager::UpgradeTaken() {
    for (const Ref<Object>& item : upgrades) {
        if (!item) continue;
        // The event does not say which item was taken, so this goes through them all and may meet
        // ones taken earlier; Uncount passes over those.
        if (const Ref<UpgradeItem> marker = item->Get<UpgradeItem>(); marker && marker->isTaken) Uncount(*marker);
    }
}

Routine UpgradeManager::DestroyInSec(float time, Ref<Object> goRef) {
    co_await Seconds(time);
    if (!goRef) co_return;
    if (const Ref<UpgradeItem> marker = goRef->Get<UpgradeItem>()) Uncount(*marker);
    goRef->Destroy(time);
}

void UpgradeManager::GameStarted(int /*count*/) {
    for (const Ref<Object>& item : upgrades) {
        if (item) item->Destroy();
    }
    upgrades.clear();
}

}  // namespace kb::Rerazadir
