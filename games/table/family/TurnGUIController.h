#pragma once

#include "games/table/family/GUIController.h"
#include "games/table/family/RoulettePanel.h"

namespace kb::table {

// Opens the match with the roulette, which gives the first turn.
// Play begins before the roulette here. A game in which it begins afterwards overrides BeginMatch to call only
// StartRoulette, and OnPlayerPicked to call SetStatusWhenDue.
template <class Game>
class TurnGUIController : public GUIController<Game> {
public:
    Ref<Roulette> roulette;

protected:
    void BeginMatch() override {
        GUIController<Game>::BeginMatch();
        StartRoulette();
    }

    void StartRoulette() { this->StartRoutine(PickerPanelRoutine()); }

    // The roulette's last step: the panel is still up, and the turn not yet given.
    virtual void OnPlayerPicked(int /*index*/) {}
    virtual void OnPickerClosed() { this->Sounds().PlayRandomMusic(1); }

private:
    Routine PickerPanelRoutine() {
        co_await roulette->Open();
        co_await roulette->PickerRoutine(this->Manager().TotalPlayerCount);
        OnPlayerPicked(roulette->selectedIndx);
        this->Manager().SetTurn(roulette->selectedIndx);
        this->Manager().hasFirstTurnBegun = true;
        roulette->PickerPanel->SetActive(false);
        OnPickerClosed();
    }
};

template <class Clips>
struct PickerSettings {
    RouletteSettings roulette;
    float tickVolume = 0.2f;
    Clips chosenClip;
    float chosenVolume = 0.15f;
};

// The roulette with its sounds, and above it the GUI controller's panels. Add it last, when the manager's `Players`
// have their names.
template <class Game>
typename Game::GUIController& AddTurnGUIController(Scene& scene, Object& canvas, std::string sceneName,
                                                   const typename Game::GameManager& manager,
                                                   const PickerSettings<typename Game::Clips>& picker) {
    PerSeat<Contestant> contestants;
    for (const auto& player : manager.Players) contestants.at(player->index) = {player->name, player->colors};
    Roulette& roulette = AddRoulette(canvas, contestants, picker.roulette);

    const auto play = [](typename Game::Clips clip, float volume) {
        return [clip, volume] { Game::SoundController::Instance()->PlayOnce(clip, volume); };
    };
    roulette.onTick.Bind(roulette, play(Game::Clips::picker_tick, picker.tickVolume));
    roulette.onBlink.Bind(roulette, play(Game::Clips::picker_selected, 0.75f));
    roulette.onAnnounced.Bind(roulette, play(picker.chosenClip, picker.chosenVolume));

    auto& gui = common::AddGUIController<Game>(scene, canvas, std::move(sceneName));
    gui.roulette = roulette;
    return gui;
}

}  // namespace kb::table
