/*
 * Keeps the score and the number of chicks left, and works out who has won. ResetStats readies a
 * batch, SetScore counts it down and tells the listeners, and FindHighestScorePlayer settles the
 * result.
 */
#include "games/arena/RozavEdova/GameManager.h"

#include "games/arena/RozavEdova/GUIController.h"
#include "games/arena/RozavEdova/LevelManager.h"

namespace kb::RozavEdova {

void GameManager::OnStart() {
    ResetStats(kSeatCount);
    SetPostProcessSettings();
    SetStatusTo(GameStatus::Play);
    TotalPlayerCount = static_cast<int>(Players.size());
}

void GameManager::ResetStats(int nrPlayer) {
    chickCount = level->ChickCount;
    // Clears seats out of play too, because the search for the highest score runs over all of
    // Players.
    for (const Ref<PlayerController>& player : Players) player->score = 0;
    level->ResetLevel(nrPlayer, true);
}

void GameManager::ActivatePlayers(int nrPlayer) {
    ResetStats(nrPlayer);
    TotalPlayerCount = nrPlayer;
    for (const Ref<PlayerController>& player : PlayersInPlay()) {
        player->pPhysics->body->isKinematic = false;
        player->score = 0;
        player->scoreText->text = "0";
        player->object().SetActive(true);
        player->StopWinClip();
        player->pPhysics->RespawnWithoutWait();
        player->DeActivateRigAndSetlayerOff(player->rigLayerCarry);
        player->DeActivateRigAndSetlayerOff(player->rigLayerLean);
    }
}

void GameManager::SetScore(Ref<PlayerController> player) {
    ++player->score;
    --chickCount;
    // Raised last: the listener reads both the new score and the chicks left, and ends the match
    // at zero.
    onScoreChanged.Raise(player);
}

Ref<PlayerController> GameManager::FindHighestScorePlayer() {
    Ref<PlayerController> candidate = Players[0];
    for (const Ref<PlayerController>& player : Players) {
        if (player->score > candidate->score) candidate = player;
    }
    // Scores of 3, 5 and 5 make the second player the candidate, and the third one's 5 then makes
    // a draw. With 5, 3 and 3 the tie lies below the top and is passed over.
    for (const Ref<PlayerController>& player : PlayersInPlay()) {
        if (player == candidate || player->score != candidate->score) continue;
        gui->StartRoutine(gui->StartDrawYazi());
        // Owned here so that it outlives this call, as the game over routine goes on using it for
        // seconds.
        noone_ = std::make_unique<PlayerController>();
        noone_->name = "Noone";
        return *noone_;
    }
    return candidate;
}

void GameManager::PlayConfettiFX(int playerIndex) {
    if (playerIndex < 0 || playerIndex >= ConfettiParents->ChildCount()) return;
    for (const Ref<ParticleSystem>& system : ConfettiParents->Child(playerIndex).GetAllInChildren<ParticleSystem>()) {
        system->Play();
        SoundController::Instance()->PlayOnce(Clips::pat, 0.1f);
    }
}

}  // namespace kb::RozavEdova
