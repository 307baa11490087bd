/*
 * Leads a match from the start button through the countdown and play to the winner's scene. The
 * camera's place is recorded before anything moves it, and home brings it back. sesilkdeger keeps
 * the effect volume, because GameOverRoutine sets the shared setting to zero; resuming, restarting
 * and destroying each put it back.
 */
#include "games/tap/Virazoru/GUIController.h"

#include "core/GameSettings.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "games/tap/Virazoru/GameManager.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/SoundController.h"

namespace kb::Virazoru {

void GUIController::OnWake() {
    // Saved this early so that OnDestroy has a real value to write even if no match was started.
    sesilkdeger = GameSettings::Instance()->mainGameVolume;
}

Routine GUIController::StartMatch() {
    home.Record(Camera::Main()->object());
    Sounds().PlayOnce(Clips::start, 0.2f);
    co_await Seconds(0.01f);
    StartButtonPressed(ChosenPlayerCount());
    // Saved again, so a change made since OnWake is the one kept.
    sesilkdeger = GameSettings::Instance()->mainGameVolume;
}

void GUIController::StartButtonPressed(int nrPlayers) {
    Manager().DeactivatePlayers(nrPlayers);
    Manager().ActivatePlayers(nrPlayers);
    StartRoutine(CountDown(nrPlayers));
    home.MoveBack();
    home.TurnBack();
}

Routine GUIController::CountDown(int nrPlayers) {
    Sounds().PlayOnce(Clips::tick, 0.65f);
    co_await StartCountDown(nrPlayers);
}

void GUIController::PlayTick() {
    Sounds().PlayOnce(Clips::tick2, 0.65f);
}

void GUIController::BeginMatch(int nrPlayers) {
    Sounds().PlayOnce(Clips::fight, 0.2f);
    Sounds().PlayRandomMusic(1);
    Manager().SetStatusTo(GameStatus::Play);
    // Seats from nrPlayers upwards were deactivated earlier and are left alone.
    for (int seat = 0; seat < nrPlayers; ++seat) {
        PlayerController& player = *Manager().Players[seat];
        player.SetStatusTo(PlayerStatus::Play);
        player.SetPlayerVars();
    }
}

void GUIController::StartSequence() {
    tap::CountdownGUIController<Game>::StartSequence();
    home.MoveBack();
}

void GUIController::OnResumed() {
    PutBackEffectVolume();
    tap::CountdownGUIController<Game>::OnResumed();
}

void GUIController::Restart() {
    // Comes before the base restart, so the new round doesn't begin muted.
    PutBackEffectVolume();
    tap::CountdownGUIController<Game>::Restart();
}

// However the scene is left: the restart, the main menu, or another game from the panel.
void GUIController::OnDestroy() {
    PutBackEffectVolume();
}

void GUIController::PutBackEffectVolume() const {
    GameSettings::Instance()->mainGameVolume = sesilkdeger;
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Object& cam = *home.cam;
    Sounds().HalveMusic();
    winner->Cheer();
    Sounds().PlayOnce(Clips::cheer, 0.8f);
    cam.SetLocalEuler(kWinnerCameraEuler);
    const Vec3 at = winner->transform().Position();
    // Follows the winner in x and z, but y is a fixed height, not an offset from the tank.
    tween::Move(cam, {at.x + kWinnerCameraOffset.x, kWinnerCameraOffset.y, at.z + kWinnerCameraOffset.z}, 0.1f);
    co_await Seconds(0.5f);

    time::SetScale(0.5f);
    orbit->Begin(winner->object());
    winner->ToggleConfetti(true);
    StartPanel->SetLocalScale(0);
    co_await Seconds(2);

    winner->ToggleConfetti(false);
    co_await Seconds(0.15f);

    // The time scale is global, so the slow motion must end before the end panel is shown.
    time::SetScale(1);
    // Mutes effects behind the end panel. The setting outlives this scene, which is why OnDestroy
    // restores it too.
    GameSettings::Instance()->mainGameVolume = 0;
    Sounds().StopTrafficSound();
    ShowEndPanel();
    orbit->End();
}

}  // namespace kb::Virazoru
