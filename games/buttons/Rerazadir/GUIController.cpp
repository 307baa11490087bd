/*
 * Runs a match from its start to the celebration and keeps the score labels up to date. Scene
 * start and Restart() both lead to StartMatch(), a coroutine that puts the old players away, waits
 * 0.1 s and only then resets the stats and activates the new ones. GameOverRoutine() plays the
 * winner's celebration and hands over to FinishCelebration(). Pausing and resuming also switch the
 * looped effect source.
 */
#include "games/buttons/Rerazadir/GUIController.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/SoundController.h"

namespace kb::Rerazadir {

GUIController::GUIController() {
    // Set in the constructor, so that they hold before any lifecycle method runs.
    panelOpenTime = 0.01f;
    panelCloseTime = 0.05f;
}

void GUIController::OnEnable() {
    buttons::GUIController<Game>::OnEnable();
    Listen(GameManager::onScoreChanged, &GUIController::ScoreChanged);
}

void GUIController::OnStart() {
    if (const Ref<Camera> main = Camera::Main()) cam = main->object();
    // Remembered so that StartMatch() can glide the camera back here after it has moved.
    if (cam) defCamPosition = cam->Position();
    time::SetVSyncCount(0);
    // The game is held in Pause until StartMatch() moves it on to Play after its delay.
    Manager().SetStatusTo(GameStatus::Pause);
    StartButtonPressed(ChosenPlayerCount());
}

void GUIController::StartButtonPressed(int nrPlayers) {
    StartRoutine(StartMatch(nrPlayers));
}

Routine GUIController::StartMatch(int nrPlayers) {
    Manager().ResetCanSystemGm();
    Sounds().PlayOnce(Clips::fight, 0.2f);
    Manager().DeactivatePlayers();
    StartPanel->SetActive(false);
    co_await Seconds(0.1f);
    onGameStarted.Raise(nrPlayers);
    Manager().ResetStats();
    Manager().ActivatePlayers(nrPlayers);
    Sounds().sourceFXLoop->SetEnabled(true);
    Manager().PlayerCount = nrPlayers;
    // A player who paused meanwhile resumes into it.
    if (IsShowingPause()) {
        Manager().SetStatusWhenDue(GameStatus::Play);
    } else {
        Manager().SetStatusTo(GameStatus::Play);
    }
    if (cam) tween::Move(*cam, defCamPosition, 0.5f);
}

void GUIController::ScoreChanged() {
    // The event does not say whose score changed, so every label is punched and rewritten.
    for (const Ref<PlayerController>& player : Manager().Players) {
        if (!player->scoreText) continue;
        tween::PunchScale(player->scoreText->transform(), 0.25f,
                          {.strength = Vec3(0.1f), .vibrato = 10, .elasticity = 1});
        player->scoreText->text = std::to_string(player->score);
    }
}

// The effects are silenced before the pause sound, which is heard.
void GUIController::OnPaused() {
    Sounds().StopAllSFX();
    Sounds().sourceFXLoop->SetEnabled(false);
    buttons::GUIController<Game>::OnPaused();
}

void GUIController::OnResumed() {
    buttons::GUIController<Game>::OnResumed();
    Sounds().sourceFXLoop->SetEnabled(true);
}

void GUIController::Restart() {
    buttons::GUIController<Game>::Restart();
    Sounds().DoubleMusic();
    StartButtonPressed(ChosenPlayerCount());
    // Effects of the last match are cleared here, or the winner's fireworks and the fall smoke
    // could stay on into the new one.
    for (const Ref<Object>& fireworks : {fireworksRed, fireworksBlue, fireworksGreen, fireworksYellow}) {
        if (fireworks) fireworks->SetActive(false);
    }
    for (const Ref<PlayerController>& player : Manager().Players) {
        if (player->pPhysics && player->pPhysics->FallSmokePref) player->pPhysics->FallSmokePref->SetActive(false);
    }
}

Ref<Object> GUIController::FireworksOf(const std::string& name) const {
    if (name == "Red") return fireworksRed;
    if (name == "Blue") return fireworksBlue;
    if (name == "Green") return fireworksGreen;
    if (name == "Yellow") return fireworksYellow;
    return {};
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    log::Info("{}", winner->name);
    tween::Move(winner->transform(), {0, 3, 0}, 2);
    winner->PlayWinAnim(true);
    Manager().SetStatusTo(GameStatus::End);
    Sounds().HalveMusic();
    Sounds().PlayOnce(Clips::victory, 1);
    co_await Seconds(1.15f);

    // A name other than the four colours gives an empty reference and so no fireworks. The two
    // waits add up to 5 seconds before the celebration ends.
    if (const Ref<Object> fireworks = FireworksOf(winner->name)) fireworks->SetActive(true);
    co_await Seconds(3.85f);

    FinishCelebration();
}

}  // namespace kb::Rerazadir
