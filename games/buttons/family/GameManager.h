#pragma once

#include "games/common/GameManager.h"

namespace kb::buttons {

// Lives run out, players leave, and the last one standing wins.
template <class Game>
class GameManager : public common::GameManager<Game> {
public:
    using PlayerController = typename Game::PlayerController;

    float exitTime = 0.1f;  // From an elimination until the slot is gone and the match can be decided.

    void DeactivatePlayers() override {
        for (const auto& player : this->Players) {
            player->object().SetActive(false);
            player->buttonParent->SetActive(false);
        }
    }

    void ActivatePlayers(int nrPlayer) override {
        this->TotalPlayerCount = nrPlayer;
        for (const auto& player : this->PlayersInPlay()) {
            if (this->IsEliminated(player)) continue;
            player->object().SetActive(true);
            player->buttonParent->SetActive(true);
            if (player->buttonsDead) player->buttonsDead->SetActive(false);
            ReadyPlayer(*player);
        }
    }

    void EliminateThePlayer(Ref<PlayerController> player) {
        if (!this->MayEliminate(player)) return;
        player->SetStatusTo(Game::PlayerStatus::Eliminated);
        player->buttonParent->SetActive(false);
        if (player->buttonsDead) player->buttonsDead->SetActive(true);
        this->EliminatedPlayers.push_back(player);
        OnEliminated(player);
        this->StartRoutine(Eliminate(player));
    }

    virtual void ResetStats() { this->EliminatedPlayers.clear(); }

    // Mends every heart.
    void ResetCanSystemGm() {
        for (const auto& player : this->Players) player->ResetCanSystem();
    }

protected:
    // Respawns a slot that has just been switched on, and gives it its lives.
    virtual void ReadyPlayer(PlayerController& player) = 0;

    // Once the player is listed, before it leaves.
    virtual void OnEliminated(Ref<PlayerController> /*player*/) {}

    // How an eliminated player leaves.
    virtual Routine DisableOnEliminate(Ref<PlayerController> player) {
        co_await Seconds(exitTime);
        player->object().SetActive(false);
        Game::SoundController::Instance()->PlayOnce(Game::Clips::eliminated, 0.05f);
    }

    // Called once. It raises onGameOver.
    virtual void OnDecided(Ref<PlayerController> winner) = 0;

private:
    Routine Eliminate(Ref<PlayerController> player) {
        co_await DisableOnEliminate(player);
        const Ref<PlayerController> winner = this->LastStanding();
        if (this->AreAllPlayerEliminated() && this->DecideFor(winner)) OnDecided(winner);
    }
};

}  // namespace kb::buttons
