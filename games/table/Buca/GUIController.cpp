/*
 * Runs a match's opening and its celebration. Starting clears the old confetti and shows the first
 * player; the roulette's pick then sets the current player and starts the music. At game over the
 * confetti, the raised puck and the cheer begin together, and the end panel follows once the
 * celebration time has passed.
 */
#include "games/table/Buca/GUIController.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/Hole.h"
#include "games/table/Buca/Level.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/SoundController.h"

namespace kb::Buca {

void GUIController::StartButtonPressed(int nrPlayers) {
    table::TurnGUIController<Game>::StartButtonPressed(nrPlayers);
    for (const Ref<Object>& confetti : {ConfetiP1, ConfetiP2, ConfetiP3, ConfetiP4}) confetti->SetActive(false);
    Manager().BringCameraToCurrentPlayer(Manager().Players.front());
    Manager().currentPlayer->MyTurn();
}

void GUIController::OnPlayerPicked(int index) {
    Manager().SetStatusWhenDue(GameStatus::Play);
    Manager().SetCurrent(Manager().Players.at(index));
    Sounds().PlayRandomMusic(1);
}

// The winner is taken by value because the coroutine outlives the call that started it.
Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    log::Info("{}", winner->name);
    ShowConfettiOf(winner->name);
    RaiseWinner(*winner);
    Sounds().HalveMusic();
    Sounds().PlayOnceMuteOthers(Clips::cheer, 0.5f);
    co_await Seconds(celebrationTime);
    ShowEndPanel();
}

void GUIController::RaiseWinner(PlayerController& winner) {
    // Levels are in playing order, so the last one holds the finish; the list must not be empty.
    const Ref<Hole> finish = Manager().levels.back()->object().GetInChildren<Hole>();
    Transform& puck = winner.transform();
    // Any tween left on the puck would work against the new position, scale and spin.
    tween::KillAllOf(puck);
    puck.SetPosition(finish->transform().Position() + Vec3{0, 1.6f, 0});
    puck.SetEuler({-25, 0, 0});
    tween::Scale(puck, 1.6f, 0.5f).SetEase(Ease::OutBack);
    // Two full turns, spread over the same time that GameOverRoutine waits before it opens the end
    // panel.
    tween::RotateBy(puck, {0, 720, 0}, celebrationTime).SetEase(Ease::InOutSine);
}

// The names are the pucks' own, as the scene gives them; any other name shows none.
void GUIController::ShowConfettiOf(const std::string& name) {
    // Names are matched exactly, capitals included, so "REd" has to stay spelled as the puck's
    // name is.
    const std::pair<const char*, Ref<Object>> byName[] = {
        {"REd", ConfetiP1}, {"Blue", ConfetiP2}, {"Green", ConfetiP3}, {"Yellow", ConfetiP4}};
    const auto match =
        std::find_if(std::begin(byName), std::end(byName), [&name](const auto& entry) { return name == entry.first; });
    if (match == std::end(byName)) return;
    // Compares pointers, not text, which works because match points into this same array. The
    // other three are switched off.
    for (const auto& [confettiName, confetti] : byName) confetti->SetActive(confettiName == match->first);
}

}  // namespace kb::Buca
