/*
 * Keeps the match state of the falling-cars game: who is on, how many are out, and what the life
 * labels show. Starting and resetting both end in setStarterScores, which depends on
 * TotalPlayerCount being set by then.
 */
#include "games/buttons/ZarIzova/GameManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/PlayerPhysicsController.h"
#include "games/buttons/ZarIzova/SoundController.h"

namespace kb::ZarIzova {
namespace {

SoundController& Sounds() {
    return *SoundController::Instance();
}

}  // namespace

void GameManager::OnStart() {
    // The physics step is shared by the whole program, hence the restoring call in OnDestroy.
    time::SetPhysicsStep(customFixedTimeStep);
    buttons::GameManager<Game>::OnStart();
    DeactivatePlayers();
    TotalPlayerCount = kSeatCount;
    setStarterScores();
}

void GameManager::OnDestroy() {
    time::SetPhysicsStep(defFixedTimeStep);
}

void GameManager::DeactivatePlayers() {
    for (const Ref<PlayerController>& player : Players) {
        log::Info("girdi");
        player->object().SetActive(false);
        player->buttonParent->SetActive(false);
    }
}

void GameManager::ResetStats() {
    buttons::GameManager<Game>::ResetStats();
    EliminatedPlayerCount = 0;
    setStarterScores();
}

void GameManager::setStarterScores() {
    // Two players give the list {3, 3}, while the labels of all seats are rewritten, playing or
    // not.
    Scores.assign(TotalPlayerCount, endScore);
    for (const Ref<PlayerController>& player : Players) player->SetLifeText(endScore);
}

void GameManager::ReadyPlayer(PlayerController& player) {
    player.pPhysics->Respawn();
    // Matches the default endScore that the labels start from; changing one alone makes label and
    // lives disagree.
    player.lifeCount = 3;
}

void GameManager::OnEliminated(Ref<PlayerController> /*player*/) {
    ++EliminatedPlayerCount;
}

Routine GameManager::DisableOnEliminate(Ref<PlayerController> player) {
    if (player->IsStatusEqualsTo(PlayerStatus::Eliminated)) {
        Sounds().PlayOnce(Clips::eliminated, 0.05f);
        // Shrinking to nothing hides the car while its object stays active.
        tween::Scale(player->transform(), 0.0f, 0.25f);
        player->pPhysics->Tires->SetActive(false);
        Sounds().PlayOnce(Clips::fall);
    }
    co_await Seconds(0.5f);
    // The car stays on, as an empty place on the roof.
    Sounds().PlayOnce(Clips::score);
}

}  // namespace kb::ZarIzova
