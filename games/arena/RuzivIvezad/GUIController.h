#pragma once

#include "games/arena/RuzivIvezad/Types.h"
#include "games/arena/family/GUIController.h"

namespace kb::RuzivIvezad {

// Starts the match at once with a sweep of the camera over the street, mutes the effects while the panel is up, and
// shows the end panel as soon as the bus has gone.
class GUIController : public arena::GUIController<Game> {
public:
    Ref<Object> CameraTranslateObjectsParent;  // Children 0, 1 and 2 are the tour's poses; 2 is the one played in.
    int currentCamPosIndex = 0;
    float sesilkdeger = 0;  // The effect setting when the match began.
    bool didgamestarted = false;

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnStart() override;
    void OnDisable() override;
    void Restart() override;
    void AfterToggle() override {}
    void OnPaused() override;
    void OnResumed() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine CameraTour();

    bool hasStarted_ = false;
};

}  // namespace kb::RuzivIvezad
