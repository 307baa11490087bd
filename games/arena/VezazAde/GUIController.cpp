/*
 * Leads a match from the start button to the end panel. StartButtonPressed resets and activates
 * the players through the manager, then sets the status to Play, which lets the manager's clock
 * run. When that clock ends the match, onGameOver brings the leaders here, and GameOverRoutine
 * plays the celebration over several seconds. The ticking source and its timerses flag belong to
 * the manager but are also changed from here.
 */
#include "games/arena/VezazAde/GUIController.h"

#include <algorithm>

#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/PlayerUpgradeController.h"
#include "games/arena/VezazAde/SoundController.h"

namespace kb::VezazAde {

void GUIController::OnEnable() {
    arena::GUIController<Game>::OnEnable();
    Listen(GameManager::onGameOver,
           [this](std::vector<Ref<PlayerController>> winners) { startGameOverSequence(std::move(winners)); });
}

void GUIController::OnStart() {
    arena::GUIController<Game>::OnStart();
    // Comes after the family's OnStart so that this fixed place has the last word.
    home.defCamPosition = defCamPosition;
}

void GUIController::StartButtonPressed(int nrPlayers) {
    onGameStarted.Raise(nrPlayers);
    Sounds().PlayOnceThisStopAllOther(Clips::fight, 0.2f);
    for (const Ref<Object>& player : {player1, player2, player3, player4}) {
        player->Get<PlayerUpgradeController>()->teksefetReset = true;
    }
    Manager().timerses = false;
    // All slots go off first because ActivatePlayers only switches slots on. Without this, a match
    // of two after one of four would keep the other two.
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    Manager().SetStatusTo(GameStatus::Play);
    StartPanel->SetActive(false);
    ActivateJoySticks(nrPlayers);
    Arkaplan->SetActive(true);
    Manager().SetStatusTo(GameStatus::Play);
    BringCameraIn();
}

void GUIController::OnPaused() {
    arena::GUIController<Game>::OnPaused();
    Manager().anases->Stop();
}

// From the start of its clip, even before the last seconds.
void GUIController::OnResumed() {
    arena::GUIController<Game>::OnResumed();
    Manager().anases->Play();
}

void GUIController::startGameOverSequence(std::vector<Ref<PlayerController>> winners) {
    StartRoutine(GameOverRoutine(std::move(winners)));
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    return GameOverRoutine(std::vector{winner});
}

Routine GUIController::GameOverRoutine(std::vector<Ref<PlayerController>> winners) {
    Object& cam = *home.cam;
    // With a tie the camera stays where it is, as it can't stand beside several leaders. For one
    // at x 4, z -6 it moves to (14, 15, -6).
    if (winners.size() == 1) {
        Manager().anases->Stop();
        cam.SetLocalEuler(kWinnerCameraEuler);
        const Vec3 at = winners.front()->transform().Position();
        tween::Move(cam, {at.x + kWinnerCameraSide, kWinnerCameraHeight, at.z}, 0.1f);
    }
    Sounds().HalveMusic();
    Sounds().PlayOnce(Clips::victory);
    for (const Ref<PlayerController>& player : Manager().Players) {
        if (std::find(winners.begin(), winners.end(), player) != winners.end()) {
            player->PlayWonClip();
            orbit->Begin(player->object());
        } else {
            player->StartSleepDownAnim();
        }
    }
    co_await Seconds(4);
    orbit->End();
    Manager().timerses = false;
    ShowEndPanel();
}

}  // namespace kb::VezazAde
