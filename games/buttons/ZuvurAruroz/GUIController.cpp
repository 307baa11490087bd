/*
 * Starts a match as soon as the scene opens and again on a restart, both times through
 * StartButtonPressed with the chosen player count. Its routine has the manager reset the match and
 * refill the seats before the status turns to Play. Once there is a winner, a second routine
 * spaces out the celebration and then opens the end panel.
 */
#include "games/buttons/ZuvurAruroz/GUIController.h"

#include "games/buttons/ZuvurAruroz/GameManager.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"

namespace kb::ZuvurAruroz {

void GUIController::OnEnable() {
    buttons::GUIController<Game>::OnEnable();
    Listen(GameManager::onScoreChanged, &GUIController::ScoreChanged);
}

// The hearts are the manager's to mark.
void GUIController::ScoreChanged(std::vector<int> /*scores*/) {}

void GUIController::OnStart() {
    StartSequence();
    Sounds().PlayOnce(Clips::start, 0.2f);
    StartButtonPressed(ChosenPlayerCount());
}

void GUIController::StartButtonPressed(int nrPlayers) {
    StartRoutine(StartButtonPressedRoutine(nrPlayers));
    Manager().ResetCanSystem();
}

Routine GUIController::StartButtonPressedRoutine(int nrPlayers) {
    Sounds().PlayOnce(Clips::fight, 0.2f);
    StartPanel->SetActive(false);
    co_await Seconds(0.25f);
    onGameStarted.Raise(nrPlayers);
    GameManager& manager = Manager();
    manager.ResetStats();
    manager.DeactivatePlayers();
    manager.ActivatePlayers(nrPlayers);
    // Cuts the list to the players taking part only if a match is already in play; otherwise it
    // keeps its length, with the lives that ResetStats has just refilled.
    if (manager.IsStatusEqualsTo(GameStatus::Play)) manager.Scores.assign(nrPlayers, manager.endScore);
    manager.PlayerCount = nrPlayers;
    manager.SetStatusTo(GameStatus::Play);
}

void GUIController::Restart() {
    StartButtonPressed(ChosenPlayerCount());
    Sounds().DoubleMusic();
    buttons::GUIController<Game>::Restart();
}

// The end panel appears 4.5 seconds after the cheer begins: 0.5 + 1 + 3.
Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Sounds().HalveMusic();
    winner->Cheer();
    co_await Seconds(0.5f);
    Sounds().PlayOnce(Clips::gameoverEkstra, 0.35f);
    co_await Seconds(1);
    Sounds().PlayOnce(Clips::victory, 0.8f);
    co_await Seconds(3);
    pausePanel->SetPanelContent(true);
    Manager().SetStatusTo(GameStatus::End);
    ShowEndPanel();
    Manager().ResetCanSystem();
}

}  // namespace kb::ZuvurAruroz
