/*
 * Drives the match from its opening to its end panel, on top of the family's controller. Both the
 * first start and a restart go through StartButtonPressed, which seats the players and then counts
 * down. The ball and the Play status come only after the countdown.
 */
#include "games/buttons/Pong/GUIController.h"

#include "engine/tween/Tween.h"
#include "games/buttons/Pong/GameManager.h"
#include "games/buttons/Pong/PlayerController.h"
#include "games/buttons/Pong/SoundController.h"

namespace kb::Pong {

void GUIController::OnEnable() {
    buttons::GUIController<Game>::OnEnable();
    Listen(countdown->onText, [](int text) {
        // Zero and below stay silent.
        if (text > 0) SoundController::Instance()->PlayOnce(Clips::tick, 0.65f);
    });
}

Routine GUIController::StartGame() {
    Sounds().PlayOnce(Clips::start, 0.75f);
    co_await Seconds(0.01f);
    // Has to follow the guards' OnStart, which opens each goal, since activation closes the goals
    // of seats not in play.
    StartButtonPressed(ChosenPlayerCount());
}

void GUIController::StartButtonPressed(int nrPlayers) {
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    StartRoutine(CountDownRoutine());
}

Routine GUIController::CountDownRoutine() {
    Manager().SetStatusTo(GameStatus::CountDown);
    Sounds().PlayOnce(Clips::timetick2, 0.65f);
    co_await countdown->Run(StartPanel);
    Sounds().PlayOnce(Clips::fight, 0.2f);
    // The routine behind this waits 0.15 seconds before it creates the ball, so play opens on an
    // empty table.
    Manager().RespawnBall();
    Manager().SetStatusTo(GameStatus::Play);
}

void GUIController::OnPaused() {
    buttons::GUIController<Game>::OnPaused();
    UpgradeControllerObje->SetActive(false);
}

void GUIController::OnResumed() {
    buttons::GUIController<Game>::OnResumed();
    WhitenBall();
    UpgradeControllerObje->SetActive(true);
}

void GUIController::Restart() {
    buttons::GUIController<Game>::Restart();
    StartButtonPressed(ChosenPlayerCount());
    Sounds().DoubleMusic();
    WhitenBall();
    Manager().ResetCanSystemGm();
    // Pausing or the end of a match may have left the spawner off.
    UpgradeControllerObje->SetActive(true);
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Sounds().HalveMusic();
    Sounds().PlayOnce(Clips::cheer, 1);
    UpgradeControllerObje->SetActive(false);
    winner->ToggleConfetti(true);
    // Hides the panel by scale while the confetti plays. It is filled at 4.3 seconds and starts to
    // grow at 4.8, just as the confetti stops.
    StartPanel->SetLocalScale(0);
    co_await Seconds(4.3f);

    ShowEndPanel();
    Manager().ResetCanSystemGm();
    co_await Seconds(0.5f);
    tween::Scale(*StartPanel, 1.0f, 0.5f);
    winner->ToggleConfetti(false);
}

void GUIController::WhitenBall() {
    Manager().ballMaterial->color = colors::kWhite;
}

}  // namespace kb::Pong
