/*
 * Brings players into a match and, where the last one standing wins, takes them out again. An
 * elimination updates the status and the list, swaps the joystick for the marker, and then checks
 * whether the match is decided. If it is, the winner cheers, onGameOver is raised and the status
 * becomes End.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "games/common/GameManager.h"

namespace kb::arena {

template <class Game>
class GameManager : public common::GameManager<Game> {
public:
    using PlayerController = typename Game::PlayerController;

    void ActivatePlayers(int nrPlayer) override {
        ResetStats();
        this->TotalPlayerCount = nrPlayer;
        for (const auto& player : this->PlayersInPlay()) ActivatePlayer(*player);
    }

    // Without this, players who went out in the last match would still be listed in the next.
    virtual void ResetStats() { this->EliminatedPlayers.clear(); }

protected:
    void OnStart() override {
        ResetStats();
        this->SetPostProcessSettings();
    }

    virtual void ActivatePlayer(PlayerController& player) {
        player.pPhysics->body->isKinematic = false;
        // Comes before GoToIdleAnim, which needs the animator that the controller looks up in its
        // OnEnable.
        player.object().SetActive(true);
        player.pMovement->Joystick->object().SetActive(true);
        // Also sets the player's status back to Play and regrows the slot, which an elimination
        // has shrunk to nothing.
        player.pPhysics->RespawnWithoutWait();
        player.GoToIdleAnim();
        player.buttonsDead->SetActive(false);
    }
};

// For the games that the last player standing wins.
template <class Game>
class LastStandingManager : public GameManager<Game> {
public:
    using PlayerController = typename Game::PlayerController;

    void EliminateThePlayer(Ref<PlayerController> player) {
        // A refused player leaves status, list and screen as they are.
        if (!this->MayEliminate(player)) return;
        player->SetStatusTo(Game::PlayerStatus::Eliminated);
        this->EliminatedPlayers.push_back(player);
        ShowOut(*player);
        DisableOnEliminate(player->object());
    }

protected:
    using Clips = typename Game::Clips;

    // The "out" marker takes the joystick's place.
    virtual void ShowOut(PlayerController& player) {
        player.pMovement->Joystick->object().SetActive(false);
        player.buttonsDead->SetActive(true);
    }

    virtual void DisableOnEliminate(Object& slot) {
        tween::Scale(slot, 0.0f, 0.25f);
        Game::SoundController::Instance()->PlayOnce(Clips::eliminated, 0.05f);
        const Ref<PlayerController> winner = this->LastStanding();
        // DecideFor is asked only once the elimination test has passed. If either says no, the
        // match goes on without victory sound, cheer or event.
        if (!this->AreAllPlayerEliminated() || !this->DecideFor(winner)) return;
        Game::SoundController::Instance()->PlayOnce(Clips::victory, 1);
        winner->PlayCheerAnim();
        this->onGameOver.Raise(winner);
        this->SetStatusTo(Game::GameStatus::End);
    }
};

}  // namespace kb::arena
