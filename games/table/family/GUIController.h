#pragma once

#include "games/common/GUIController.h"

namespace kb::table {

// Starts the match by itself, with the number of players chosen in the menu. For turns, see TurnGUIController.
template <class Game>
class GUIController : public common::GUIController<Game> {
public:
    using Clips = typename Game::Clips;
    using common::MatchGUI::StartButtonPressed;

    Clips openingClip = Clips::fight;

    void StartButtonPressed(int nrPlayers) override {
        this->Sounds().PlayOnce(openingClip, 0.2f);
        this->Manager().DeactivatePlayers();
        this->Manager().ActivatePlayers(nrPlayers);
        if (!this->IsShowingPause()) this->StartPanel->SetActive(false);
        BeginMatch();
    }

protected:
    void OnStart() override { this->StartRoutine(StartMatch()); }

    // What follows once the players are in their places.
    virtual void BeginMatch() { this->Manager().SetStatusWhenDue(Game::GameStatus::Play); }

    // The menu button stays where it is.
    void StateChanged(typename Game::GameStatus) override {}

private:
    Routine StartMatch() {
        this->Sounds().PlayOnce(Clips::start, 0.2f);
        co_await Seconds(0.01f);
        StartButtonPressed(this->ChosenPlayerCount());
    }
};

}  // namespace kb::table
