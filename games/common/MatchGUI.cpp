/*
 * Drives one panel object that serves as both pause menu and end screen. AddPanels stores the
 * panel in the controller and binds its buttons, so it has to run before a panel is shown. The
 * Show methods choose the content and then open the panel; closing shrinks it first and
 * deactivates it last.
 */
#include "games/common/MatchGUI.h"

#include "core/GameSettings.h"
#include "core/PanelLooks.h"
#include "engine/scene/Scenes.h"

namespace kb::common {

int MatchGUI::ChosenPlayerCount() {
    return GameSettings::Instance()->chosenPlayerCount;
}

void MatchGUI::OnMainMenuButtonPressed() {
    scenes::Load(0);
}

void MatchGUI::Restart() {
    scenes::Load(sceneName);
}

void MatchGUI::ShowPausePanel() {
    if (pausePanel) pausePanel->SetPanelContent(false);
    OpenPanel(panelOpenTime);
    // Set after OpenPanel, which clears the flag for the end panel's sake.
    isShowingPause_ = true;
}

void MatchGUI::ShowEndPanel() {
    pausePanel->SetPanelContent(true);
    OpenPanel(0.1f);
}

void MatchGUI::OpenPanel(float seconds) {
    isShowingPause_ = false;
    // A close still under way would otherwise deactivate the panel just opened.
    tween::KillAllOf(*StartPanel);
    StartPanel->SetActive(true);
    StartPanel->SetLocalScale(0);
    tween::Scale(*StartPanel, 1.0f, seconds);
}

void MatchGUI::ClosePanel(float seconds) {
    isShowingPause_ = false;
    tween::KillAllOf(*StartPanel);
    tween::Scale(*StartPanel, 0.0f, seconds).OnComplete(*this, [this] { StartPanel->SetActive(false); });
}

void AddPanels(Object& canvas, MatchGUI& gui) {
    ui::Button& menuButton = AddMenuButton(canvas);
    menuButton.onClick.Bind(gui, &MatchGUI::OpenMenuPanel);
    gui.menuPanelButton = menuButton.object();

    NewPausePanel& panel = AddPausePanel(canvas);
    panel.continueButton->onClick.Bind(gui, &MatchGUI::OpenMenuPanel);
    // The lambda selects the overload without arguments.
    panel.restartButton->onClick.Bind(gui, [&gui] { gui.StartButtonPressed(); });
    panel.mainMenuButton->onClick.Bind(gui, &MatchGUI::OnMainMenuButtonPressed);
    gui.pausePanel = panel;
    gui.StartPanel = panel.object();
}

}  // namespace kb::common
