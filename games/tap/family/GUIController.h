#pragma once

#include "games/common/Countdown.h"
#include "games/common/GUIController.h"

namespace kb::tap {

// For a game that starts without a countdown.
template <class Game>
using GUIController = common::GUIController<Game>;

// Opens each match with a countdown. The scene sets `countdown` from common::AddCountdown.
template <class Game>
class CountdownGUIController : public GUIController<Game> {
public:
    Ref<common::Countdown> countdown;

protected:
    void OnEnable() override {
        GUIController<Game>::OnEnable();
        this->Listen(countdown->onText, [this](int place) {
            if (place > 0) PlayTick();
        });
    }

    // Starts a match for the chosen players once every slot has started and noted where it stands.
    Routine StartChosenMatch() {
        co_await Seconds(0.01f);
        this->StartButtonPressed(this->ChosenPlayerCount());
    }

    Routine StartCountDown(int nrPlayers) {
        this->Manager().SetStatusTo(Game::GameStatus::CountDown);
        co_await countdown->Run(this->StartPanel);
        BeginMatch(nrPlayers);
    }

    // Sounds with every text but the first.
    virtual void PlayTick() = 0;
    // When the countdown has gone: plays `fight`, sets Play and lets the players go.
    virtual void BeginMatch(int nrPlayers) = 0;
};

// One whose pause sounds at full volume and leaves the music as it is.
template <class Game>
class SteadyMusicGUIController : public CountdownGUIController<Game> {
protected:
    void OnPaused() override { this->Sounds().PlayOnce(Game::Clips::start); }
    void OnResumed() override { this->Sounds().PlayOnce(Game::Clips::fight); }
};

}  // namespace kb::tap
