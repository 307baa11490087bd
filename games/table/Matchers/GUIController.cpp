/*
 * Resets the screen for a new match and plays the celebration that ends one. StartButtonPressed
 * puts back what the last celebration changed, the camera and the confetti, before the match
 * begins. GameOverRoutine runs on timed waits: it opens the winner's hatch, sets the heap moving
 * towards it, leans the camera in, then shuts the hatch under the winner's cover and shows the end
 * panel.
 */
#include "games/table/Matchers/GUIController.h"

#include "engine/platform/Store.h"
#include "engine/tween/Tween.h"
#include "games/table/Matchers/GameManager.h"
#include "games/table/Matchers/Hatch.h"
#include "games/table/Matchers/PlayerController.h"
#include "games/table/Matchers/SoundController.h"

namespace kb::Matchers {

// The resting position and size must be read before anything moves the camera, since PutCameraBack
// and LeanTowards both work from them.
void GUIController::OnStart() {
    cam = Camera::Main();
    defCamPosition = cam->transform().Position();
    defOrthoSize = cam->orthographicSize;
    table::GUIController<Game>::OnStart();
}

void GUIController::StartButtonPressed(int nrPlayers) {
    PutCameraBack();
    Sounds().PlayOnce(Clips::fight, 0.2f);
    ToggleKonfeti(false);
    // ActivatePlayers switches on just the first nrPlayers seats, so seats left over from a larger
    // match have to be switched off first.
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    pausePanel->SetPanelContent(true);
    if (!IsShowingPause()) StartPanel->SetActive(false);
    BeginMatch();
    store::SetInt(kMatchGameEndKey, 0);
}

void GUIController::Restart() {
    store::SetInt(kMatchGameEndKey, 0);
    table::GUIController<Game>::Restart();
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Sounds().HalveMusic();
    Sounds().PlayOnceMuteOthers(Clips::cheer, 0.5f);
    ShowConfettiOf(winner->name);
    store::SetInt(kMatchGameEndKey, 1);
    Hatch& hatch = *winner->hatch;
    hatch.ToggleHatch(true);
    // Opening has just hidden the ordinary cover. With the reference emptied, the close further
    // down finds no cover to bring back, which leaves the place to SiyahKesik2.
    hatch.SiyahKesik = {};
    hatch.teksefer = false;
    Manager().ToggleOneHatches(true, *winner);
    // Started rather than awaited, so the sweep runs while the camera leans and the waits below
    // pass.
    StartRoutine(Manager().MoveGOsToWinningHatch(winner));
    LeanTowards(*winner);
    co_await Seconds(3);

    ToggleKonfeti(false);
    co_await Seconds(1.2f);

    hatch.SiyahKesik2->SetActive(true);
    hatch.ToggleHatch(false);
    hatch.SiyahKesik = hatch.SiyahKesik2;
    Sounds().PlayOnceMuteOthers(Clips::hacth_pull, 0.2f);
    co_await Seconds(1);

    hatch.ToggleHatch(false);
    co_await Seconds(0.5f);

    ShowEndPanel();
}

void GUIController::ToggleKonfeti(bool on) {
    for (const Ref<Object>& confetti : {konfetiP1, konfetiP2, konfetiP3, konfetiP4}) confetti->SetActive(on);
}

// The seats' colour names, as the scene gives them; any other name shows none.
void GUIController::ShowConfettiOf(const std::string& name) {
    const std::pair<const char*, Ref<Object>> byName[] = {
        {"red", konfetiP1}, {"blue", konfetiP2}, {"green", konfetiP3}, {"Yellow", konfetiP4}};
    for (const auto& [colorName, confetti] : byName) {
        if (name == colorName) confetti->SetActive(true);
    }
}

void GUIController::PutCameraBack() {
    // The lean is two tweens with different targets, the transform and the camera itself. Both
    // must be stopped first, or one still running would pull the view away again after the reset.
    tween::KillAllOf(cam->transform());
    tween::KillAllOf(*cam);
    cam->transform().SetPosition(defCamPosition);
    cam->orthographicSize = defOrthoSize;
}

// Over the winner's seat, and closer, so that the hatch that swallows the heap and the six lit lights fill the screen.
void GUIController::LeanTowards(const PlayerController& winner) {
    const Vec3 seat = winner.transform().Position();
    // Scaled from the table's middle at the origin, with the camera's own height kept: a seat at x
    // 10 gives x 8 at a lean of 0.8.
    const Vec3 towards{seat.x * celebrationLean, defCamPosition.y, seat.z * celebrationLean};
    tween::Move(cam->transform(), towards, 1.2f).SetEase(Ease::InOutSine);
    tween::CameraSize(*cam, defOrthoSize * celebrationZoom, 1.2f).SetEase(Ease::InOutSine);
}

}  // namespace kb::Matchers
