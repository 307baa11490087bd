#pragma once

#include "games/common/GameManager.h"

namespace kb::table {

// What the manager of every table game does, with turns (see TurnGameManager) or without.
template <class Game>
class GameManager : public common::GameManager<Game> {
public:
    using PlayerController = typename Game::PlayerController;

    virtual void ResetStats() { this->EliminatedPlayers.clear(); }

    // Enters End and raises onGameOver, once. A winner who has no slot stands for a draw.
    void EndMatch(Ref<PlayerController> winner) {
        if (!this->DecideFor(winner)) return;
        this->SetStatusTo(Game::GameStatus::End);
        this->onGameOver.Raise(winner);
    }

protected:
    void OnStart() override {
        ResetStats();
        this->SetPostProcessSettings();
    }
};

}  // namespace kb::table
