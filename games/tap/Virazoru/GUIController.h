#pragma once

#include "engine/scene/Object.h"
#include "games/common/CameraHome.h"
#include "games/common/CameraOrbit.h"
#include "games/tap/Virazoru/Types.h"
#include "games/tap/family/GUIController.h"

namespace kb::Virazoru {

// Counts down, brings the camera home at every toggle of the panel, and celebrates in slow motion around the winner.
class GUIController : public tap::CountdownGUIController<Game> {
public:
    static constexpr Vec3 kWinnerCameraEuler{120, 90, 180};
    static constexpr Vec3 kWinnerCameraOffset{10, 15, 0};  // From the winner, but at a height of its own.

    Ref<common::CameraOrbit> orbit;  // Circles the winner, on the camera.
    float sesilkdeger = 1;           // The effect setting when the match started.

    void StartButtonPressed(int nrPlayers) override;

protected:
    common::CameraHome home;

    void OnWake() override;
    void OnStart() override { StartRoutine(StartMatch()); }
    void OnDestroy() override;
    void StartSequence() override;
    void OnResumed() override;
    // The menu button stays whatever the state.
    void StateChanged(GameStatus /*status*/) override {}
    void Restart() override;
    void PlayTick() override;
    void BeginMatch(int nrPlayers) override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine StartMatch();
    Routine CountDown(int nrPlayers);
    void PutBackEffectVolume() const;
};

}  // namespace kb::Virazoru
