/*
 * Moves the camera and switches the panels as a match goes from the roulette through the rounds to
 * the celebration. GameManager starts the round banner and the draw banner from outside, and the
 * round banner calls back into it to change the scenery. CameraGameOver is set by GameManager and
 * cleared here; a banner still waiting to drop gives up when it finds it set. The winner orbit
 * runs in OnFrame for as long as GameOverRoutine keeps cameradonus on.
 */
#include "games/table/Sliders/GUIController.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "games/table/Sliders/GameManager.h"
#include "games/table/Sliders/PlayerController.h"
#include "games/table/Sliders/SoundController.h"

namespace kb::Sliders {
namespace {

constexpr float kBannerDrop = 1500;
constexpr float kOrbitSpeed = 10;  // Degrees a second.

}  // namespace

void GUIController::OnWake() {
    table::TurnGUIController<Game>::OnWake();
    // The flag is static and outlives the scene, so a match that ended before a reload would
    // otherwise still count as over.
    CameraGameOver = false;
}

void GUIController::OnStart() {
    // Touches stay blocked until OnPickerClosed.
    touchEngel = true;
    cam = Camera::Main();
    // Has to be read before the next line tilts the camera, since CameraToDefault and Restart turn
    // back to this rotation.
    defCamRotation = cam->transform().Euler();
    cam->transform().SetLocalEuler({startPitch, 0, 0});
    table::TurnGUIController<Game>::OnStart();
}

void GUIController::OnFrame() {
    if (!cameradonus || !karakter) return;
    cam->transform().RotateAround(karakter->transform().Position(), karakter->transform().Up(),
                                  kOrbitSpeed * time::Delta());
}

void GUIController::BeginMatch() {
    BackGroundBg->SetActive(false);
    arrowGoster = false;
    Manager().ResetTi();
    Manager().currentRound = 0;
    table::TurnGUIController<Game>::BeginMatch();
    Manager().currentPlayer->MyTurn();
    tween::Move(cam->transform(), defCamPosition, 0.5f);
    cam->transform().SetLocalEuler({startPitch, 0, 0});
}

void GUIController::OnPlayerPicked(int index) {
    ElPanel->SetActive(true);
    arrowGoster = true;
    log::Info("{}", index);
    ElPanelRed->SetActive(true);
    StartRoutine(HideHint());
}

Routine GUIController::HideHint() {
    co_await Seconds(2);
    ElPanel->SetActive(false);
}

void GUIController::OnPickerClosed() {
    touchEngel = false;
    table::TurnGUIController<Game>::OnPickerClosed();
}

void GUIController::StartSequence() {
    table::TurnGUIController<Game>::StartSequence();
    if (!CameraGameOver) CameraToDefault();
}

void GUIController::OnPaused() {
    table::TurnGUIController<Game>::OnPaused();
    BackGroundBg->SetActive(true);
    for (const Ref<Object>& hint : {ElPanel, ElPanelRed, ElPanelBlue, ElPanelGreen, ElPanelYellow}) {
        hint->SetActive(false);
    }
    CameraGameOver = false;
}

void GUIController::OnResumed() {
    table::TurnGUIController<Game>::OnResumed();
    BackGroundBg->SetActive(false);
}

void GUIController::CameraToDefault() {
    if (!cam) return;  // The back key in the scene's first frame, before the camera's pose is taken.
    tween::Move(cam->transform(), defCamPosition, 0.5f);
    tween::Rotate(cam->transform(), defCamRotation, 1);
}

void GUIController::Restart() {
    // Cleared before the base class restarts, because NextTurn and the round banner both do
    // nothing while it is set.
    CameraGameOver = false;
    tween::Rotate(cam->transform(), defCamRotation, 1);
    Manager().ResetTi();
    Manager().currentRound = 0;
    table::TurnGUIController<Game>::Restart();
}

// The round banner drops, the next scenery shows behind it, and it rises again.
Routine GUIController::NewRoundRoutine() {
    co_await Seconds(0.5f);
    // The match may have ended, or ResetTi may have begun a new one, during the wait.
    if (CameraGameOver || Manager().resetTime) co_return;
    // currentRound counts completed rounds: after the first it is 1 and the banner reads 2.
    roundText->text = fmt::format("{}", Manager().currentRound + 1);
    NewRoundPanel->SetActive(true);
    touchEngel = true;
    // The move is relative, and the one below undoes it exactly, so the panel is back in its place
    // for the next round. The scenery changes only after the half second that the drop takes.
    tween::LocalMoveBy(*NewRoundPanel, {0, -kBannerDrop, 0}, 0.5f);
    Sounds().PlayOnce(Clips::next_level, 0.2f);
    co_await Seconds(0.5f);
    if (Manager().currentRound == 1) {
        Manager().ChangeRound2();
    } else {
        Manager().ChangeRound3();
    }
    co_await Seconds(0.25f);
    tween::LocalMoveBy(*NewRoundPanel, {0, kBannerDrop, 0}, 0.5f);
    co_await Seconds(0.5f);
    NewRoundPanel->SetActive(false);
    touchEngel = false;
}

void GUIController::StartDrawYazi() {
    StartRoutine(ShowDrawBanner(DrawYazisi, DrawPartical));
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    // A draw arrives as FindWinner's placeholder, whose name "Noone" contains "one", and skips the
    // orbit and the win animation. No real player's name may therefore contain "one".
    if (winner->name.find("one") == std::string::npos) {
        Transform& camera = cam->transform();
        camera.SetLocalEuler({50, 0, 0});
        cameradonus = true;
        karakter = winner;
        arrowGoster = false;
        const Vec3 at = winner->transform().Position();
        tween::Move(camera, {at.x - 0.8f, at.y + 12.9f, at.z - 12}, 0.5f);
        // Everyone sits first, the winner included, so that the win animation is the last one
        // started on the winner.
        for (const Ref<PlayerController>& player : Manager().Players) player->PlaySitAnim();
        winner->PlayWinAnim();
    }
    for (const Ref<PlayerController>& player : Manager().Players) player->ToggleButtonLight(false);
    Sounds().HalveMusic();
    Sounds().PlayOnceMuteOthers(Clips::cheer, 0.5f);
    for (const Ref<Object>& arrow : Oklar) arrow->SetLocalScale(0);
    // At 10 degrees a second, the default 4 seconds turn the camera by about 40 degrees before the
    // end panel comes up.
    co_await Seconds(celebrationTime);
    cameradonus = false;
    BackGroundBg->SetActive(true);
    ShowEndPanel();
}

}  // namespace kb::Sliders
