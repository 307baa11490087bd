#pragma once

#include "games/tap/Zuvozid/Types.h"
#include "games/tap/family/GUIController.h"

namespace kb::Zuvozid {

// Counts "3" to "0" with the runners on the line, and replays the race in place when it is restarted.
class GUIController : public tap::SteadyMusicGUIController<Game> {
public:
    static inline Event<int> onGameStart;

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnStart() override { StartRoutine(StartMatch()); }
    void Restart() override { StartButtonPressed(ChosenPlayerCount()); }
    void PlayTick() override;
    void BeginMatch(int nrPlayers) override;
    // The celebration runs in the manager, which raises the game over when it is done.
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine StartMatch();
    Routine CountDown(int nrPlayers);
};

}  // namespace kb::Zuvozid
