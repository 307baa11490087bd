#pragma once

#include <string>

#include "core/NewPausePanel.h"
#include "engine/input/Action.h"
#include "engine/tween/Tween.h"

namespace kb::common {

// The side of a game's GUI controller that does not depend on its types: the panel, and where its buttons lead.
class MatchGUI : public Component {
public:
    Ref<Object> StartPanel;
    Ref<NewPausePanel> pausePanel;  // Empty in a game with a panel of its own.
    Ref<Object> menuPanelButton;
    std::string sceneName;  // What a restart loads.
    float panelOpenTime = 0.1f;
    float panelCloseTime = 0.25f;

    // Starts a match.
    virtual void StartButtonPressed(int nrPlayers) = 0;
    // The panel's restart button.
    void StartButtonPressed() { Restart(); }
    void OnMainMenuButtonPressed();
    void OpenMenuPanel() { StartSequence(); }
    void PressedEscape(ActionContext) { StartSequence(); }

    static void onPressDownButtonAnim(Transform& button) { tween::Scale(button, 0.85f, 0.1f); }
    static void onPressUpButtonAnim(Transform& button) { tween::Scale(button, 1.0f, 0.1f); }

protected:
    static int ChosenPlayerCount();

    // The pause toggle.
    virtual void StartSequence() = 0;
    // Reloads the scene, which then starts a match of its own.
    virtual void Restart();

    // Each of these ends whatever the panel was doing before.
    void ShowPausePanel();
    void ShowEndPanel();
    void OpenPanel(float seconds);
    void ClosePanel(float seconds);

    bool IsShowingPause() const { return isShowingPause_; }

private:
    bool isShowingPause_ = false;
};

// Adds the in-game menu button and the shared panel on top of the canvas, and binds them to the controller.
void AddPanels(Object& canvas, MatchGUI& gui);

}  // namespace kb::common
