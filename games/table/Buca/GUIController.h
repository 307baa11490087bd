#pragma once

#include "games/table/Buca/Types.h"
#include "games/table/family/TurnGUIController.h"

namespace kb::Buca {

// Opens each match with the roulette, after which play begins, and celebrates the first puck in the last hole.
class GUIController : public table::TurnGUIController<Game> {
public:
    // One for each seat, found by the winner's name.
    Ref<Object> ConfetiP1;
    Ref<Object> ConfetiP2;
    Ref<Object> ConfetiP3;
    Ref<Object> ConfetiP4;
    float celebrationTime = 3.5f;

    void StartButtonPressed(int nrPlayers) override;

protected:
    void BeginMatch() override { StartRoulette(); }
    void OnPlayerPicked(int index) override;
    void OnPickerClosed() override {}
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    void ShowConfettiOf(const std::string& name);
    // Lifts the winner's puck out of the last hole, so that everybody sees whose it is.
    void RaiseWinner(PlayerController& winner);
};

}  // namespace kb::Buca
