/*
 * Takes the match through countdown, play, pause and end, on top of the shared arena controller. A
 * start press resets the floor and the seats and runs the countdown routine, which ends by freeing
 * the players and starting the level's cycle. A pause saves the level's state and a resume puts it
 * back. At the end the camera goes to a live winner, and a banner or confetti comes before the end
 * panel.
 */
#include "games/arena/Memory/GUIController.h"

#include "engine/base/Log.h"
#include "games/arena/Memory/GameManager.h"
#include "games/arena/Memory/PlayerController.h"
#include "games/arena/Memory/SoundController.h"

namespace kb::Memory {

void GUIController::OnEnable() {
    arena::GUIController<Game>::OnEnable();
    Listen(countdown->onText, [](int text) {
        if (text > 0) SoundController::Instance()->PlayOnce(Clips::tick, 0.65f);
    });
}

void GUIController::StartButtonPressed(int nrPlayers) {
    level->ResetPlatforms();
    // All seats are switched off before the chosen ones go on, so none stays from a larger match
    // before.
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    ActivateJoySticks(nrPlayers);
    StartRoutine(StartCountDown(nrPlayers));
    BringCameraIn();
}

Routine GUIController::StartCountDown(int nrPlayers) {
    Manager().SetStatusTo(GameStatus::CountDown);
    co_await countdown->Run(StartPanel);
    Sounds().PlayOnce(Clips::fight, 0.2f);
    Sounds().PlayRandomMusic(1);
    for (int seat = 0; seat < nrPlayers; ++seat) {
        PlayerController& player = *Manager().Players[seat];
        player.SetStatusTo(PlayerStatus::Play);
        player.pPhysics->body->isKinematic = false;
    }
    Manager().SetStatusWhenDue(GameStatus::Play);
    // This only arms the cycle: LevelController::OnFrame does nothing until the status is Play.
    level->ToggleLevelRoutine(true);
}

void GUIController::StartSequence() {
    Sounds().PlayOnce(Clips::start, 0.2f);
    if (IsPausable()) {
        // Saved before the toggle, which refills the counters: with 3.2 seconds left, the toggle
        // sets 5 again and only the saved copy still has 3.2.
        level->GetCurrentStatusOfLevel();
        level->ToggleLevelRoutine(false);
    } else if (Manager().IsStatusEqualsTo(GameStatus::Pause)) {
        level->SetCurrentStatusOfLevel();
    }
    arena::GUIController<Game>::StartSequence();
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Sounds().HalveMusic();
    // A draw has nobody to look at.
    if (winner->IsLive()) {
        Object& cam = *home.cam;
        cam.SetLocalEuler(kWinnerCameraEuler);
        const Vec3 at = winner->transform().Position() + kWinnerCameraOffset;
        // The height is fixed and only x and z follow the winner: one at (2, 1, -3) brings the
        // camera to (12, 25, -3).
        tween::Move(cam, {at.x, kWinnerCameraHeight, at.z}, 0.1f);
        orbit->Begin(winner->object());
    }
    co_await Seconds(0.5f);
    if (IsDraw()) {
        Sounds().PlayOnce(Clips::draw, 0.5f);
        StartRoutine(ShowDrawBanner(DrawYazisi, DrawPartical));
    } else {
        Sounds().PlayOnce(Clips::victory, 0.5f);
        Manager().ToggleConfettis(true);
    }
    // Shrunk to nothing here, so that the panel can grow back from zero once the celebration is
    // over.
    StartPanel->SetLocalScale(0);
    co_await Seconds(4);
    orbit->End();
    ShowEndPanel();
    tween::Scale(*StartPanel, 1.0f, 0.5f);
}

// Everybody who played has fallen.
bool GUIController::IsDraw() {
    for (int seat = 0; seat < ChosenPlayerCount(); ++seat) {
        const PlayerController& player = *Players[seat];
        drawTime = player.IsStatusEqualsTo(PlayerStatus::Die);
        log::Info("{}  {}", drawTime ? "Die" : "DieNI", player.name);
        if (!drawTime) return false;
    }
    return true;
}

}  // namespace kb::Memory
