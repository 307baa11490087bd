#pragma once

#include <string>

#include "games/table/Connect/Types.h"
#include "games/table/family/TurnGUIController.h"

namespace kb::Connect {

// Opens each match with the roulette, names whose turn it is, and watches for a full board.
// Play begins when the roulette has chosen, and the pause leaves the music alone.
class GUIController : public table::TurnGUIController<Game> {
public:
    Ref<ui::Text> turnText;
    Ref<Object> DrawYazisi;  // The draw label.
    float celebrationTime = 2;

    void StartButtonPressed(int nrPlayers) override;
    void TurnTextRoutine(Color color, const std::string& name);
    void startGameOverNonePlayer();

protected:
    void OnFrame() override;
    void BeginMatch() override { StartRoulette(); }
    void OnPlayerPicked(int index) override;
    void OnPaused() override;
    void OnResumed() override {}
    void Restart() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine DrawRoutine();
    void CloseTheEnd();
};

}  // namespace kb::Connect
