/*
 * Runs a TankPixel match from the screen's side: it starts one as soon as the scene does, restarts
 * it, and celebrates the winner. The first start and each restart share StartButtonPressed, so
 * that has to clear whatever the last match left behind.
 */
#include "games/buttons/TankPixel/GUIController.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "games/buttons/TankPixel/GameManager.h"
#include "games/buttons/TankPixel/LevelGenerator.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/SoundController.h"

namespace kb::TankPixel {

// The manager has started by now: it was added first, and its start would undo the match's.
void GUIController::OnStart() {
    if (const Ref<Camera> main = scene().Find<Camera>()) camera = main->object();
    LevelGen = scene().Find<LevelGenerator>();
    StartButtonPressed(ChosenPlayerCount());
}

void GUIController::StartButtonPressed(int nrPlayers) {
    StopConfetti();
    Sounds().PlayOnce(Clips::fight, 0.2f);
    Manager().ResetStats();
    // Everyone goes off before the chosen number comes on, so that a restart with fewer players
    // leaves no extra tank in play.
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    StartPanel->SetActive(false);
    if (LevelGen) LevelGen->Refresh();
    Manager().PlayerCount = nrPlayers;
    Manager().setStarterScores();
    // Last, so that play begins with the tanks, the level and the scores already in place.
    Manager().SetStatusTo(GameStatus::Play);
}

void GUIController::OnPaused() {
    StopConfetti();
    buttons::GUIController<Game>::OnPaused();
}

void GUIController::OnResumed() {
    StopConfetti();
    buttons::GUIController<Game>::OnResumed();
}

void GUIController::Restart() {
    StartButtonPressed(ChosenPlayerCount());
    for (const Ref<Object>& light : LightEfekt) {
        if (light) light->SetActive(false);
    }
    // Brings the music back up after GameOverRoutine has halved it.
    Sounds().DoubleMusic();
    buttons::GUIController<Game>::Restart();
}

void GUIController::startGameOverSequence(Ref<PlayerController> winner) {
    Manager().ResetCanSystem();
    buttons::GUIController<Game>::startGameOverSequence(winner);
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Sounds().HalveMusic();
    winner->CheerRoutine();
    PlayParticles(*confettiParent);
    Sounds().PlayOnce(Clips::victory, 1);
    // The match ends before the wait, so the four seconds of celebration no longer count as play.
    Manager().SetStatusTo(GameStatus::End);
    co_await Seconds(4);
    Manager().ResetCanSystem();
    FinishCelebration();
}

void GUIController::StopConfetti() {
    // May run before any confetti is set, hence the check; false stops the particles.
    if (confettiParent) PlayParticles(*confettiParent, false);
}

}  // namespace kb::TankPixel
