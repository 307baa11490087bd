#pragma once

#include "games/table/family/GameManager.h"

namespace kb::table {

// Knows whose turn it is. The Game also names its MovementController.
// A game that shows the first slot as current during the roulette calls SetTurn(0) at the end of its own OnStart.
template <class Game>
class TurnGameManager : public GameManager<Game> {
public:
    using PlayerController = typename Game::PlayerController;

    static inline Event<Ref<PlayerController>> onNextTurn;

    Ref<PlayerController> currentPlayer;
    Ref<typename Game::MovementController> movement;  // Looked up at the start, unless the scene has set it.
    // The slots that the last NextTurn left and chose.
    int currentIndex = 0;
    int nextIndex = 0;
    bool hasFirstTurnBegun = false;  // The roulette is over. Until then no touch reaches the mover.

    virtual void SetTurn(int index) {
        currentPlayer->NotMyTurn();
        currentPlayer = this->Players.at(index);
        currentPlayer->MyTurn();
    }

    virtual void NextTurn() {
        currentIndex = currentPlayer->index;
        nextIndex = SlotAfter(currentIndex);
        SetTurn(nextIndex);
        onNextTurn.Raise(currentPlayer);
    }

    void DeactivatePlayers() override {
        for (const auto& player : this->Players) {
            player->object().SetActive(false);
            player->buttons->SetActive(false);
        }
    }

protected:
    // The other way off, for the games whose players grow back in: each also loses its turn highlight and its size.
    void DeactivateAndShrinkPlayers() {
        for (const auto& player : this->Players) {
            player->NotMyTurn();
            player->transform().SetLocalScale(0);
            player->object().SetActive(false);
            player->buttons->SetActive(false);
        }
    }

    void OnStart() override {
        currentPlayer = this->Players.front();
        if (!movement) movement = this->scene().template Find<typename Game::MovementController>();
        GameManager<Game>::OnStart();
    }

    // Among those in play.
    int SlotAfter(int index) const { return (index + 1) % this->TotalPlayerCount; }
};

}  // namespace kb::table
