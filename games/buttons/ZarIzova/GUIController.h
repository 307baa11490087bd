#pragma once

#include "games/buttons/ZarIzova/Types.h"
#include "games/buttons/family/GUIController.h"
#include "games/common/CameraHome.h"
#include "games/common/CameraOrbit.h"

namespace kb::ZarIzova {

class LevelGenerator;
class PlayerMovementController;

// Dresses the roof for every match, and flies the camera round the last car standing.
class GUIController : public buttons::GUIController<Game> {
public:
    common::CameraHome home;  // `cam`, with `defCamPosition` and `defCamRotation`.
    Ref<common::CameraOrbit> orbit;
    Ref<LevelGenerator> levelGen;
    Ref<Object> confettiParent;
    PerSeat<Ref<PlayerMovementController>> players;  // `player1` to `player4`.

    GUIController() {
        pauseVolume = 1;
        resumeVolume = 0;
    }

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnStart() override { StartRoutine(StartGame()); }
    // Every press also stops the confetti and brings the camera home, whatever the state.
    void StartSequence() override;
    void Restart() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine StartGame();
    void ToggleConfetti(bool play);
};

}  // namespace kb::ZarIzova
