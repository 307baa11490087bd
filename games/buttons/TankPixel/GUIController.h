#pragma once

#include "games/buttons/TankPixel/Types.h"
#include "games/buttons/family/GUIController.h"

namespace kb::TankPixel {

class LevelGenerator;

// Starts the match as soon as the scene starts, and celebrates the last tank with a spin and confetti.
class GUIController : public buttons::GUIController<Game> {
public:
    Ref<Object> confettiParent;  // Its particle systems are the confetti.
    Ref<LevelGenerator> LevelGen;
    Ref<Object> camera;
    PerSeat<Ref<Object>> LightEfekt;  // The tanks' winner lights, LightEfektP1 to LightEfektP4.

    GUIController() { pauseVolume = 0; }

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnStart() override;
    void OnPaused() override;
    void OnResumed() override;
    void Restart() override;
    void startGameOverSequence(Ref<PlayerController> winner) override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    void StopConfetti();
};

}  // namespace kb::TankPixel
