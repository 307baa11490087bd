/*
 * Runs a match from the screen's side: it records the camera's home, starts the first match by
 * itself, and celebrates the winner before ending the match. First start and restart both go
 * through StartButtonPressed, which resets the manager, the cars and the roof.
 */
#include "games/buttons/ZarIzova/GUIController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/buttons/ZarIzova/GameManager.h"
#include "games/buttons/ZarIzova/LevelGenerator.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/PlayerMovementController.h"
#include "games/buttons/ZarIzova/SoundController.h"

namespace kb::ZarIzova {

Routine GUIController::StartGame() {
    home.Record(*home.cam);
    levelGen = scene().Find<LevelGenerator>();
    // GameManager::OnStart switches the cars off and sets the count to all seats, so a match has
    // to begin after it or lose its cars.
    co_await Seconds(0.005f);
    StartButtonPressed(ChosenPlayerCount());
}

void GUIController::StartButtonPressed(int nrPlayers) {
    ToggleConfetti(false);
    Sounds().PlayOnce(Clips::fight, 0.2f);
    if (levelGen) levelGen->ToggleRandomObjects();
    GameManager& manager = Manager();
    // Set before ResetStats, which sizes the score list by this count.
    manager.TotalPlayerCount = nrPlayers;
    manager.ResetStats();
    // All cars go off first, so going from four players to two leaves no extra car on.
    manager.DeactivatePlayers();
    manager.ActivatePlayers(nrPlayers);
    StartPanel->SetActive(false);
    for (const Ref<PlayerMovementController>& player : players) player->oldu = false;
    manager.ResetCanSystemGm();
    if (manager.IsStatusEqualsTo(GameStatus::Play)) manager.Scores.assign(nrPlayers, manager.endScore);
    manager.SetStatusTo(GameStatus::Play);
    home.MoveBack();
    home.TurnBack();
}

void GUIController::StartSequence() {
    buttons::GUIController<Game>::StartSequence();
    ToggleConfetti(false);
    home.MoveBack();
}

void GUIController::Restart() {
    StartButtonPressed(ChosenPlayerCount());
    Sounds().DoubleMusic();
    buttons::GUIController<Game>::Restart();
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    winner->buttonParent->SetActive(false);
    winner->CheerRoutine();
    const Vec3 camera = home.cam->Position();
    // Flies halfway to the winner: from height 20 to a car at height 0, the camera ends at 10.
    tween::Move(*home.cam, (camera + winner->transform().Position()) / 2.0f, 0.5f);
    orbit->Begin(winner->object());
    co_await Seconds(0.15f);

    ToggleConfetti(true);
    Sounds().HalveMusic();
    Sounds().PlayOnce(Clips::victory, 1);
    co_await Seconds(5);

    Manager().SetStatusTo(GameStatus::End);
    orbit->End();
    FinishCelebration();
    ToggleConfetti(false);
}

void GUIController::ToggleConfetti(bool play) {
    PlayParticles(*confettiParent, play);
}

}  // namespace kb::ZarIzova
