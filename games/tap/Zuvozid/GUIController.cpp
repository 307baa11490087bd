/*
 * Takes a match from the chosen player count through the countdown to the running race, leaving
 * the state of the runners to the manager and adding the sounds. A restart enters again at
 * StartButtonPressed.
 */
#include "games/tap/Zuvozid/GUIController.h"

#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/SoundController.h"

namespace kb::Zuvozid {

Routine GUIController::StartMatch() {
    Sounds().PlayOnce(Clips::start, 1);
    co_await StartChosenMatch();
}

void GUIController::StartButtonPressed(int nrPlayers) {
    StartRoutine(CountDown(nrPlayers));
    onGameStart.Raise(nrPlayers);
}

Routine GUIController::CountDown(int nrPlayers) {
    // Everyone is hidden first, because the next call touches only the first nrPlayers seats:
    // going from four players to two would otherwise leave two runners standing.
    Manager().DeactivatePlayers();
    Manager().SemiActivatePlayers(nrPlayers);
    co_await StartCountDown(nrPlayers);
}

void GUIController::PlayTick() {
    Sounds().PlayOnce(Clips::time_click, 0.5f);
}

void GUIController::BeginMatch(int nrPlayers) {
    Manager().ActivatePlayers(nrPlayers);
    Sounds().PlayOnce(Clips::fight);
    Sounds().PlayRandomMusic(1);
}

Routine GUIController::GameOverRoutine(Ref<PlayerController>) {
    Sounds().PlayOnce(Clips::cheer);
    ShowEndPanel();
    co_return;
}

}  // namespace kb::Zuvozid
