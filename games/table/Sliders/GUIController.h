#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "games/table/Sliders/Types.h"
#include "games/table/family/TurnGUIController.h"

namespace kb::Sliders {

// Opens each match with the roulette, shows the round banners and the draw, and celebrates the winner.
class GUIController : public table::TurnGUIController<Game> {
public:
    // These belong to the game, not to one scene: they keep their values across scene loads.
    static inline bool touchEngel = false;      // Touches are blocked.
    static inline bool CameraGameOver = false;  // The match has ended or is ending.
    static inline bool arrowGoster = false;     // Turn arrows may show.

    Ref<Object> BackGroundBg;  // Behind the pause and end panel.
    Ref<Object> NewRoundPanel;
    Ref<ui::Text> roundText;
    Ref<Object> DrawYazisi;
    Ref<Object> DrawPartical;
    Ref<Object> ElPanel;  // The touch hint, with one hand for each seat's colour.
    Ref<Object> ElPanelRed;
    Ref<Object> ElPanelBlue;
    Ref<Object> ElPanelGreen;
    Ref<Object> ElPanelYellow;
    std::vector<Ref<Object>> Oklar;  // Arrows over the course, hidden at the end.
    Ref<Camera> cam;
    Vec3 defCamPosition{0, 13.38f, -11.01f};
    Vec3 defCamRotation = kZero;
    float startPitch = 43.772f;
    Ref<PlayerController> karakter;  // Whom the winner orbit circles.
    bool cameradonus = false;        // The winner orbit is running.
    float celebrationTime = 4;

    void StartNewRoundBanner() { StartRoutine(NewRoundRoutine()); }
    void StartDrawYazi();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void BeginMatch() override;
    void OnPlayerPicked(int index) override;
    void OnPickerClosed() override;
    void StartSequence() override;
    void OnPaused() override;
    void OnResumed() override;
    void Restart() override;
    void StateChanged(GameStatus status) override { menuPanelButton->SetActive(status == GameStatus::Play); }
    Routine GameOverRoutine(Ref<PlayerController> winner) override;

private:
    Routine NewRoundRoutine();
    Routine HideHint();
    void CameraToDefault();
};

}  // namespace kb::Sliders
