#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "games/arena/VezazAde/Types.h"
#include "games/arena/family/GUIController.h"

namespace kb::VezazAde {

// Starts the clocked match, stops the clock's ticking behind the pause panel, and celebrates every leader.
class GUIController : public arena::GUIController<Game> {
public:
    static inline Event<int> onGameStarted;  // With the player count.

    // High over the middle of the floor, whatever the camera's own place.
    Vec3 defCamPosition{0, 32, 0};
    Ref<ui::Text> timerText;
    Ref<Object> Arkaplan;  // Shown while the match runs.
    Ref<Object> player1;
    Ref<Object> player2;
    Ref<Object> player3;
    Ref<Object> player4;

    // Where the celebration puts the camera for a single leader: beside it and looking down at it.
    static constexpr Vec3 kWinnerCameraEuler{120, 90, 180};
    static constexpr float kWinnerCameraSide = 10;
    static constexpr float kWinnerCameraHeight = 15;

    void StartButtonPressed(int nrPlayers) override;
    using arena::GUIController<Game>::startGameOverSequence;
    void startGameOverSequence(std::vector<Ref<PlayerController>> winners);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPaused() override;
    void OnResumed() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;
    Routine GameOverRoutine(std::vector<Ref<PlayerController>> winners);
};

}  // namespace kb::VezazAde
