#pragma once

#include "games/buttons/Pong/Types.h"
#include "games/buttons/family/GUIController.h"
#include "games/common/Countdown.h"

namespace kb::Pong {

// Opens each match with "READY" and "GO", and celebrates the last guard with confetti.
class GUIController : public buttons::GUIController<Game> {
public:
    Ref<common::Countdown> countdown;
    Ref<Object> CountDownPanel;
    Ref<ui::Text> CountDownext;
    Ref<Object> UpgradeControllerObje;  // The pickup spawner, hidden with its pickups while paused and after the end.

    GUIController() { resumeVolume = 0.2f; }

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnEnable() override;
    void OnStart() override { StartRoutine(StartGame()); }
    void OnPaused() override;
    void OnResumed() override;
    void Restart() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine StartGame();
    Routine CountDownRoutine();
    void WhitenBall();
};

}  // namespace kb::Pong
