#pragma once

#include <vector>

#include "games/buttons/ZuvurAruroz/Types.h"
#include "games/buttons/family/GUIController.h"

namespace kb::ZuvurAruroz {

// Opens the scene paused behind the panel and starts the match a quarter of a second later; celebrates the winner
// with a turn and two volleys.
class GUIController : public buttons::GUIController<Game> {
public:
    static inline Event<int> onGameStarted;

    GUIController() { pauseVolume = 0; }

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void Restart() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine StartButtonPressedRoutine(int nrPlayers);
    void ScoreChanged(std::vector<int> scores);
};

}  // namespace kb::ZuvurAruroz
