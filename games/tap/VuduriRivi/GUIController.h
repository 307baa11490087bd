#pragma once

#include "engine/render/ParticleSystem.h"
#include "games/tap/VuduriRivi/Types.h"
#include "games/tap/family/GUIController.h"

namespace kb::VuduriRivi {

// Has a start panel of its own, which is also its pause panel and comes up again after each finish. Each of its
// player-count buttons starts a race.
class GUIController : public tap::SteadyMusicGUIController<Game> {
public:
    PerSeat<Ref<ParticleSystem>> finishConfetti;  // Over the planet, in each seat's colour.

    // Spelled so: the panel's buttons are bound to it.
    void StartButtonPresed(int nrPlayers);
    void StartButtonPressed(int nrPlayers) override { StartButtonPresed(nrPlayers); }

protected:
    void OnStart() override;
    void StartSequence() override;
    void Restart() override {}  // There is no restart: the panel starts races.
    void PlayTick() override;
    void BeginMatch(int nrPlayers) override;
    void startGameOverSequence(Ref<PlayerController> winner) override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    RoutineHandle countdown_;
};

// The panel, the menu button and the countdown, on top of whatever the canvas holds, bound to the controller.
GUIController& AddGUIController(Scene& scene, Object& canvas);

}  // namespace kb::VuduriRivi
