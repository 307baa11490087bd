/*
 * Runs the main menu: it opens and closes windows, launches the chosen game, answers the back key
 * and makes a random button shine now and then. Two kinds of window are told apart by how they
 * show: a panel counts as open while it is switched on, a pop-up while its scale is above zero.
 * The frame update polls both to decide whether the back key is listened for.
 */
#include "menu/GUIController.h"

#include "core/GameSettings.h"
#include "core/Popup.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Store.h"
#include "engine/tween/Tween.h"
#include "menu/SoundController.h"

namespace kb::MainMenu {
namespace {

// Stored on the device, so any change to this text, its spelling included, shows the notice again
// to players who have seen it.
constexpr std::string_view kNoticeSeenKey = "attentionMesage";
constexpr float kPopupStepSeconds = 0.05f;
constexpr float kWindowOutSeconds = 0.1f;

}  // namespace

void GUIController::OnWake() {
    ClaimInstance();
    back_.bindings = {{.controls = {{.path = std::string(input::kBackKey)}}, .interaction = Interaction::Press}};
    back_.performed.Bind(*this, [this](ActionContext) { CloseTopmost(); });
}

void GUIController::OnStart() {
    // Read before the flag is written below, because RestoreQuality needs the old answer too.
    const bool isFirstStart = store::GetInt(kNoticeSeenKey) == 0;
    if (isFirstStart) {
        AttentionAc();
        store::SetInt(kNoticeSeenKey, 1);
    }
    RestoreQuality(isFirstStart);
    RestoreVolumes();
}

void GUIController::OpenGamePopup(int gameSceneNr) {
    GameSettings& settings = *GameSettings::Instance();
    // OnClickSceneButtons takes the scene to load from this choice, so it has to be set before the
    // pop-up offers its buttons.
    settings.lastChosenGameSO = settings.GetChosenGameInfoSO(gameSceneNr);
    FillGamePopup(*settings.lastChosenGameSO);
    popup::Open(*gamePopup, kPopupStepSeconds, [] { PlayEffect(FXClips::popup_open); });
}

void GUIController::CloseGamePopup() {
    PlayEffect(FXClips::popup_close);
    popup::Close(*gamePopup, kWindowOutSeconds);
}

void GUIController::OnClickSceneButtons(int playerCount) {
    GameSettings& settings = *GameSettings::Instance();
    PlayEffect(FXClips::game_start);
    settings.chosenPlayerCount = playerCount;
    CloseGamePopup();
    StartRoutine(settings.LoadSceneAsync(settings.lastChosenGameSO->gameSceneNr));
    SoundController::Instance()->FadeMusic();
}

void GUIController::OpenSettingsPopup() {
    popup::Open(*settingsPopup, kPopupStepSeconds, [] { PlayEffect(FXClips::open_settings_popup); });
}

void GUIController::CloseSettingsPopup() {
    PlayEffect(FXClips::popup_close);
    popup::Close(*settingsPopup, kWindowOutSeconds);
}

void GUIController::OpenPanel(Object& panel, Object& card) {
    PlayEffect(FXClips::open_settings_popup);
    panel.SetActive(true);
    // Starts the card from nothing even if it was left at full size, as AttentionKapa leaves it.
    card.SetLocalScale(0);
    tween::Scale(card, 1.0f, 0.25f);
}

void GUIController::ClosePanel(Object& panel, Object& card) {
    PlayEffect(FXClips::popup_close);
    card.SetLocalScale(0);
    StartRoutine(SwitchOffSoon(panel));
}

// The reference is taken by value because the routine goes on after its caller has returned.
Routine GUIController::SwitchOffSoon(Ref<Object> panel) {
    co_await Seconds(0.025f);
    panel->SetActive(false);
}

Routine GUIController::ShowNoticeAfterSplash() {
    co_await Seconds(2);
    OpenPanel(*AtentionPanel, *AtentionAlt);
}

void GUIController::AttentionKapa() {
    PlayEffect(FXClips::popup_close);
    StartRoutine(SwitchOffSoon(AtentionPanel));
}

void GUIController::OnFrame() {
    FollowBackKey();
    shineTimeCounter -= time::Delta();
    // With the default of 5 seconds, a button shines about every 4.95 seconds.
    if (shineTimeCounter > 0.05f) return;
    PlayShinyAnim();
    shineTimeCounter = shineTimeConstant;
}

void GUIController::FollowBackKey() {
    // These six checks must match those in CloseTopmost; a window missing here would leave the
    // back key unheard while it is open.
    const bool isOpen = AtentionPanel->IsSwitchedOn() || MorePanel->IsSwitchedOn() || PrivacyPanel->IsSwitchedOn() ||
                        RateUsPanel->IsSwitchedOn() || settingsPopup->LocalScale().x > 0 ||
                        gamePopup->LocalScale().x > 0;
    if (isOpen) {
        back_.Enable();
    } else {
        back_.Disable();
    }
}

// What was opened last lies on top: a panel over the settings, the settings over a game's pop-up.
void GUIController::CloseTopmost() {
    // Each return ends the search, so one press closes one window.
    if (AtentionPanel->IsSwitchedOn()) return AttentionKapa();
    if (MorePanel->IsSwitchedOn()) return MorePanelKapa();
    if (PrivacyPanel->IsSwitchedOn()) return PrivacyKapa();
    if (RateUsPanel->IsSwitchedOn()) return RateUsKapa();
    if (settingsPopup->LocalScale().x > 0) return CloseSettingsPopup();
    if (gamePopup->LocalScale().x > 0) return CloseGamePopup();
}

void GUIController::PlayShinyAnim() {
    // One index serves both lists, so they must have the same order and length and hold at least
    // one button.
    sayi = random::Decoration().Int(0, static_cast<int>(shinyButtons.size()));
    TitremeButton.at(sayi)->Get<Animator>()->SetBool("titret", true);
    shinyButtons.at(sayi)->Play();
    StartRoutine(EndWobble());
}

Routine GUIController::EndWobble() {
    co_await Seconds(1);
    // Reads the index a second later, so shineTimeConstant must stay well above one second or
    // another button would be stilled.
    TitremeButton.at(sayi)->Get<Animator>()->SetBool("titret", false);
}

void GUIController::onPressDownButtonAnim(Transform& t) {
    tween::Scale(t, 0.75f, 0.1f);
}

void GUIController::onPressUpButtonAnim(Transform& t) {
    tween::Scale(t, 1.0f, 0.1f);
}

}  // namespace kb::MainMenu
