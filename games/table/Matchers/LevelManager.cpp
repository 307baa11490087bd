/*
 * Lays one heap per match, facing one of two ways at random, and sweeps it up at the end. The
 * sweep begins when allobjeBul is raised from outside, and then marks the toys one after another,
 * 0.025 s apart.
 */
#include "games/table/Matchers/LevelManager.h"

#include "engine/base/Random.h"
#include "games/table/Matchers/Movable.h"

namespace kb::Matchers {

void LevelManager::DeleteAllObjects() {
    if (AllObjectsUsing) AllObjectsUsing->Destroy();
}

Routine LevelManager::SpawnRoutine() {
    co_await Seconds(objectSpawnInterval);
    AllObjectsUsing = scene().Instantiate(AllObjectsPref);
    if (random::Int(0, 2) == 0) {
        // The half turn swings the pile to the other side of its root, so the offset in x changes
        // sign with it.
        AllObjectsUsing->SetLocalEuler({0, 180, 0});
        AllObjectsUsing->SetPosition({-kPileX, kPileY, 0});
    } else {
        AllObjectsUsing->SetPosition({kPileX, kPileY, 0});
    }
}

void AllObjeSet::OnFrame() {
    // Reading the flag also clears it, so one request starts one sweep.
    if (!std::exchange(allobjeBul, false)) return;
    AllObje = scene().FindAllByTag(kMatchGameObjectTag);
    StartRoutine(startDestroy());
}

Routine AllObjeSet::startDestroy() {
    // A copy, because the routine waits between toys and a new request would replace AllObje in
    // the middle of the loop.
    const std::vector<Ref<Object>> toys = AllObje;
    for (const Ref<Object>& toy : toys) {
        if (!toy) continue;
        if (const Ref<Movable> movable = toy->Get<Movable>()) movable->teksefer = true;
        co_await Seconds(0.025f);
    }
}

}  // namespace kb::Matchers
