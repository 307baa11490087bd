/*
 * Keeps the match's count of players and turns a hit character's object name into a seat for the
 * shared last-one-standing rules. Starting up looks for the spawner before it resets, so that the
 * reset reaches the spawner as well. A reset puts back the spawner's pace, empties the list of the
 * eliminated and returns the balls to their pool.
 */
#include "games/arena/ZuziDuvev/GameManager.h"

#include <regex>

#include "games/arena/ZuziDuvev/GUIController.h"
#include "games/arena/ZuziDuvev/PlayerController.h"
#include "games/arena/ZuziDuvev/Spawner.h"

namespace kb::ZuziDuvev {

void GameManager::OnStart() {
    if (!spawner) spawner = scene().Find<Spawner>();
    if (!gui) gui = scene().Find<GUIController>();
    ResetStats();
    SetPostProcessSettings();
    TotalPlayerCount = kSeatCount;
}

void GameManager::SetStatusTo(GameStatus status) {
    // Only the snowballs hear it, and they go at once, whatever the state reads.
    if (status == GameStatus::Pause) onGamePause.Raise();
    LastStandingManager::SetStatusTo(status);
}

void GameManager::ResetStats() {
    if (spawner) spawner->ResetTheDecreaser();
    EliminatedPlayers.clear();
    if (ballPool) ballPool->ReleaseAll();
}

void GameManager::EliminateThePlayer(const std::string& playerName) {
    if (AreAllPlayerEliminated()) return;
    // The first run of digits counts from 1, so "Player3" gives slot 2. A name without digits or a
    // seat out of range changes nothing.
    std::smatch number;
    if (!std::regex_search(playerName, number, std::regex(R"(\d+)"))) return;
    const int slot = std::stoi(number.str()) - 1;
    if (slot < 0 || slot >= kSeatCount) return;
    LastStandingManager::EliminateThePlayer(Players[slot]);
}

Ref<PlayerController> GameManager::FindLastPlayer(Ref<PlayerController> penultimate) const {
    for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>()) {
        if (player != penultimate && !player->IsStatusEqualsTo(PlayerStatus::Eliminated)) return player;
    }
    return {};
}

void GameManager::ShowOut(PlayerController& player) {
    LastStandingManager::ShowOut(player);
    gui->DeActivateJoystick(player.index);
}

}  // namespace kb::ZuziDuvev
