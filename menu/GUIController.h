#pragma once

#include <vector>

#include "core/GamePopup.h"
#include "engine/input/Action.h"
#include "engine/scene/SingleInstance.h"
#include "menu/SettingsController.h"

namespace kb::MainMenu {

// Opens and closes what the menu shows, and launches the games.
class GUIController : public SettingsController, public SingleInstance<GUIController>, public GamePopupOwner {
public:
    Ref<Object> settingsPopup;
    // Each information panel, and the card on it ("Alt"). "Ac" opens one and "Kapa" closes it.
    Ref<Object> MorePanel, MorePanelAlt;
    Ref<Object> PrivacyPanel, PrivacyPanelAlt;
    Ref<Object> RateUsPanel, RateUsPanelAlt;
    Ref<Object> AtentionPanel, AtentionAlt;  // The first-start notice.

    float shineTimeConstant = 5;
    float shineTimeCounter = 5;
    std::vector<Ref<ui::Shine>> shinyButtons;
    std::vector<Ref<Object>> TitremeButton;  // The same buttons; each has an animator that wobbles it.

    void OpenGamePopup(int gameSceneNr);
    void CloseGamePopup() override;
    void OnClickSceneButtons(int playerCount) override;
    void OpenSettingsPopup();
    void CloseSettingsPopup();

    void MorePanelAc() { OpenPanel(*MorePanel, *MorePanelAlt); }
    void MorePanelKapa() { ClosePanel(*MorePanel, *MorePanelAlt); }
    void PrivacyAc() { OpenPanel(*PrivacyPanel, *PrivacyPanelAlt); }
    void PrivacyKapa() { ClosePanel(*PrivacyPanel, *PrivacyPanelAlt); }
    void RateUsAc() { OpenPanel(*RateUsPanel, *RateUsPanelAlt); }
    void RateUsKapa() { ClosePanel(*RateUsPanel, *RateUsPanelAlt); }
    void AttentionAc() { StartRoutine(ShowNoticeAfterSplash()); }
    void AttentionKapa();

    void PlayShinyAnim();
    static void onPressDownButtonAnim(Transform& t);
    static void onPressUpButtonAnim(Transform& t);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { back_.Disable(); }

private:
    void OpenPanel(Object& panel, Object& card);
    void ClosePanel(Object& panel, Object& card);
    Routine SwitchOffSoon(Ref<Object> panel);
    Routine ShowNoticeAfterSplash();
    Routine EndWobble();
    // The device's back key closes what is open. With nothing open the menu does not hear it, and it leaves the app.
    void FollowBackKey();
    void CloseTopmost();

    int sayi = 0;  // The button that shone last.
    Action back_{"Back", ActionType::Button};
};

}  // namespace kb::MainMenu
