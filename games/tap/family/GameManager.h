#pragma once

#include "games/common/GameManager.h"

namespace kb::tap {

// Switches each slot on and off together with what it has in its corner of the screen.
template <class Game>
class GameManager : public common::GameManager<Game> {
public:
    using PlayerController = typename Game::PlayerController;

    void DeactivatePlayers() override {
        for (const auto& player : this->Players) ShowSlot(*player, false);
    }

    void ActivatePlayers(int nrPlayer) override {
        this->TotalPlayerCount = nrPlayer;
        for (const auto& player : this->Players) {
            if (player->index < nrPlayer) {
                ShowSlot(*player, true);
                ReadyPlayer(*player);
            } else {
                BenchPlayer(*player);
            }
        }
    }

protected:
    static void ShowSlot(PlayerController& player, bool on) {
        player.object().SetActive(on);
        player.buttonParent->SetActive(on);
    }

    // For a slot that has just been switched on.
    virtual void ReadyPlayer(PlayerController& player) = 0;
    // For a slot that sits this match out.
    virtual void BenchPlayer(PlayerController&) {}
};

}  // namespace kb::tap
