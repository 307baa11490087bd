#pragma once

#include "engine/render/Camera.h"
#include "games/table/Matchers/InputController.h"
#include "games/table/Matchers/Types.h"
#include "games/table/family/GUIController.h"

namespace kb::Matchers {

// Starts the match at once, with no roulette, and celebrates the sixth pair.
class GUIController : public table::GUIController<Game> {
public:
    // One for each seat's colour, found by the winner's name.
    Ref<Object> konfetiP1;
    Ref<Object> konfetiP2;
    Ref<Object> konfetiP3;
    Ref<Object> konfetiP4;
    Ref<Camera> cam;
    Vec3 defCamPosition = kZero;
    float defOrthoSize = 0;
    float celebrationZoom = 0.55f;  // Of the view's size, as the camera leans towards the winner.
    float celebrationLean = 0.8f;   // Of the way from the middle of the table to the winner's seat.

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnStart() override;
    void Restart() override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    void ToggleKonfeti(bool on);
    void ShowConfettiOf(const std::string& name);
    void PutCameraBack();
    void LeanTowards(const PlayerController& winner);
};

}  // namespace kb::Matchers
