#pragma once

#include "games/arena/Memory/LevelController.h"
#include "games/arena/Memory/Types.h"
#include "games/arena/family/GUIController.h"
#include "games/common/Countdown.h"

namespace kb::Memory {

// Opens the match with READY and GO, stops the floor while paused, and tells a draw from a win at the end.
class GUIController : public arena::GUIController<Game> {
public:
    Ref<common::Countdown> countdown;  // Its CountDownPanel and CountDownext.
    Ref<LevelController> level;
    PerSeat<Ref<PlayerController>> Players;
    Ref<Object> DrawYazisi;  // The draw banner: only ever scaled.
    bool drawTime = false;   // The last draw test found everybody fallen.
    Ref<Object> DrawPartical;

    // Where the celebration puts the camera, beside the winner and looking down at it.
    static constexpr Vec3 kWinnerCameraEuler{120, 90, 180};
    static constexpr Vec3 kWinnerCameraOffset{10, 0, 0};
    static constexpr float kWinnerCameraHeight = 25;

    void StartButtonPressed(int nrPlayers) override;
    Routine StartCountDown(int nrPlayers);

protected:
    void OnEnable() override;
    // Plays its click at every press, whatever the state.
    void StartSequence() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    bool IsDraw();
};

}  // namespace kb::Memory
