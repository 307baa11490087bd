/*
 * Sets up the seats for a match, counts falls and settles who has won. A fall raises
 * fellPlayerCount; when an elimination leaves the match decided, Decide reads that count, and the
 * winner goes out through onGameOver before the status turns to End. The count restarts after an
 * elimination, so it tells how many fell together.
 */
#include "games/arena/Memory/GameManager.h"

#include "engine/anim/Animator.h"

namespace kb::Memory {

void GameManager::OnEnable() {
    Listen(PlayerPhysicsController::onPlayerFall, &GameManager::PlayerFall);
}

void GameManager::ResetStats() {
    EliminatedPlayers.clear();
    for (const Ref<PlayerController>& player : Players) player->SetStatusTo(PlayerStatus::Start);
}

void GameManager::ActivatePlayers(int nrPlayer) {
    // Puts every seat back to Start; ActivatePlayer then moves those in play on to CountDown.
    ResetStats();
    TotalPlayerCount = nrPlayer;
    ToggleConfettis(false);
    for (const Ref<PlayerController>& player : PlayersInPlay()) ActivatePlayer(*player);
}

void GameManager::ActivatePlayer(PlayerController& player) {
    player.pPhysics->body->isKinematic = false;
    player.object().SetActive(true);
    // A fall kept from the last match would make Decide call a draw when this player is the last
    // one standing.
    player.pPhysics->didFell = false;
    player.pPhysics->RespawnWithoutWait();
    player.SetStatusTo(PlayerStatus::CountDown);
    player.ResetAnims();
    player.scoreParent->SetActive(true);
    player.buttonsDead->SetActive(false);
}

void GameManager::DeactivatePlayers() {
    for (const Ref<PlayerController>& player : Players) {
        player->object().SetActive(false);
        player->scoreParent->SetActive(false);
    }
}

void GameManager::ToggleConfettis(bool toggle) {
    ConfettiParent->Get<Animator>()->SetBool("winConfetti", toggle);
}

void GameManager::PlayerFall(Ref<PlayerController>) {
    ++fellPlayerCount;
}

void GameManager::ShowOut(PlayerController& player) {
    player.scoreParent->SetActive(false);
    player.buttonsDead->SetActive(true);
}

void GameManager::DisableOnEliminate(Object& slot) {
    if (AreAllPlayerEliminated()) {
        const Ref<PlayerController> winner = Decide();
        if (DecideFor(winner)) {
            onGameOver.Raise(winner);
            SetStatusTo(GameStatus::End);
        }
    }
    SoundController::Instance()->PlayOnce(Clips::eliminated, 0.05f);
    // Cleared only now, because Decide above has to read it.
    fellPlayerCount = 0;
    tween::Scale(slot, 0.0f, 0.25f);
    StartRoutine(SwitchOff(slot));
}

// Falls that came together end in a draw. So does a match whose last player has fallen as well: with three who fell
// at once, the first elimination has cleared the count before the second decides.
Ref<PlayerController> GameManager::Decide() {
    const Ref<PlayerController> last = LastStanding();
    // One fall with the last player still up is a win; two falls, or a last player who has fallen
    // too, make a draw.
    if (fellPlayerCount < 2 && !last->pPhysics->didFell) {
        last->PlayWinClip();
        return last;
    }
    // The manager owns this player, because listeners get only a Ref and the game-over routine
    // holds it across several waits. The next draw replaces it.
    noone_ = std::make_unique<PlayerController>();
    noone_->name = "Noone";
    noone_->colors = defColors;
    return *noone_;
}

Routine GameManager::SwitchOff(Ref<Object> slot) {
    // As long as the scale tween in DisableOnEliminate, so the slot goes off once it has shrunk.
    co_await Seconds(0.25f);
    slot->SetActive(false);
}

}  // namespace kb::Memory
