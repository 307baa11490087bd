#pragma once

#include "games/buttons/Rerazadir/Types.h"
#include "games/buttons/family/GUIController.h"

namespace kb::Rerazadir {

// Starts the match from a short routine, keeps the score labels, and celebrates the last helicopter with fireworks of
// its colour.
class GUIController : public buttons::GUIController<Game> {
public:
    static inline Event<int> onGameStarted;

    Ref<Object> cam;
    Vec3 defCamPosition;
    Ref<Object> fireworksRed;
    Ref<Object> fireworksBlue;
    Ref<Object> fireworksGreen;
    Ref<Object> fireworksYellow;

    GUIController();

    void StartButtonPressed(int nrPlayers) override;
    // Every label punches whenever any score changes.
    void ScoreChanged();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPaused() override;
    void OnResumed() override;
    // The menu button stays whatever the state.
    void StateChanged(GameStatus /*status*/) override {}
    void Restart() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine StartMatch(int nrPlayers);
    Ref<Object> FireworksOf(const std::string& name) const;
};

}  // namespace kb::Rerazadir
