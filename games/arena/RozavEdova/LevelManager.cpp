/*
 * Fills the yard with chicks and empties it again, and shows the coops that a match needs.
 */
#include "games/arena/RozavEdova/LevelManager.h"

#include "engine/base/Random.h"
#include "games/arena/RozavEdova/Chicken.h"
#include "games/arena/RozavEdova/GameManager.h"

namespace kb::RozavEdova {

void LevelManager::OnStart() {
    // ResetStats copies ChickCount the other way. Run before it, this would read 0 and leave the
    // batch empty.
    ChickCount = GameManager::Instance()->chickCount;
    SpawnChicks();
}

void LevelManager::SpawnChicks() {
    for (int i = 0; i < ChickCount; ++i) {
        const float x = random::Float(borders->LEFT.x + borderOffset, borders->RIGHT.x - borderOffset);
        const float z = random::Float(borders->BOTTOM.z + borderOffset, borders->TOP.z - borderOffset);
        Object& chick = scene().Instantiate(ChickPref, {x, kSpawnHeight, z});
        chick.Get<Chicken>()->borders = borders;
        chicks.push_back(chick);
    }
}

void LevelManager::ResetLevel(int nrPlayers, bool toggle) {
    // Goes first because SpawnChicks only appends to the list.
    DestroyAllChicks();
    ToggleAllCoops(nrPlayers, toggle);
    SpawnChicks();
}

void LevelManager::DestroyAllChicks() {
    for (const Ref<Object>& chick : chicks) {
        // A chick may have gone since it was spawned.
        if (chick) chick->Destroy();
    }
    chicks.clear();
}

void LevelManager::ToggleAllCoops(int nrPlayers, bool toggle) {
    // With `toggle` true and two players, all four are hidden and the first two shown again.
    for (int i = 0; i < kSeatCount; ++i) coops.at(i)->SetActive(!toggle);
    for (int i = 0; i < nrPlayers; ++i) coops.at(i)->SetActive(toggle);
}

}  // namespace kb::RozavEdova
