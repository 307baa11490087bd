#pragma once

#include "games/arena/RozavEdova/Types.h"
#include "games/arena/family/GUIController.h"
#include "games/common/Countdown.h"

namespace kb::RozavEdova {

// Opens the match with READY and GO, keeps the score labels, and celebrates the fullest coop when the chicks have
// run out, or shows the draw banner.
class GUIController : public arena::GUIController<Game> {
public:
    Ref<common::Countdown> countdown;  // Its CountDownPanel and CountDownext.
    Ref<Object> DrawYazisi;            // The draw banner: only ever scaled.
    Ref<Object> DrawPartical;

    // Where the celebration puts the camera: this high, and this far towards -z from the winner.
    static constexpr float kWinnerCameraHeight = 15;
    static constexpr float kWinnerCameraBack = 5.54f;

    void StartButtonPressed(int nrPlayers) override;
    Routine StartCountDown(int nrPlayers);
    void ActivateScoreTexts(int nrPlayers);
    void ScoreChanged(Ref<PlayerController> player);
    Routine StartDrawYazi();

protected:
    void OnEnable() override;
    void AfterToggle() override;
    // The menu button stays until the match is decided.
    void StateChanged(GameStatus status) override;
    Routine GameOverRoutine(Ref<PlayerController> player) override;
};

}  // namespace kb::RozavEdova
