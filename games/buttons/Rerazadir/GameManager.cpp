/*
 * Runs the helicopter match on top of the shared button-game manager. At start it finds the camera
 * and fits the wrap points to the screen; before players are activated it hands out the lives; and
 * once a winner is decided it sets the end-of-match flags, tells the listeners and clears the
 * counts. Scores live in the players, which call back here when theirs reaches zero.
 */
#include "games/buttons/Rerazadir/GameManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/SoundController.h"

namespace kb::Rerazadir {

void GameManager::OnStart() {
    buttons::GameManager<Game>::OnStart();
    if (const Ref<Camera> main = Camera::Main()) camera = main->object();
    SetTeleportPointToEndOfScreen();
    SoundController::Instance()->PlayOnce(Clips::over, 0.2f);
    DeactivatePlayers();
    PlayerCount = kSeatCount;
}

void GameManager::SetPostProcessSettings() {
    log::Info("Setting the PP {}", common::DescribeVolume(scene()));
    time::SetTargetFrameRate(common::kMatchFrameRate);
    common::ApplyStoredPostProcessing(scene());
}

void GameManager::SetTeleportPointToEndOfScreen() {
    if (!camera) return;
    // The viewport corners (0,0) and (1,1) give the screen's left and right x in the world. With
    // edges at -20 and 20 and an offset of 2, the points land at -18 and 18, keeping their own y
    // and z.
    const Camera& view = *camera->Get<Camera>();
    const float left = view.ViewportToWorld({0, 0, 0}).x + teleportPointOffset;
    const float right = view.ViewportToWorld({1, 1, 1}).x - teleportPointOffset;
    for (const auto& [point, x] : {std::pair{teleportPoints[0], left}, std::pair{teleportPoints[1], right}}) {
        if (!point) continue;
        Vec3 at = point->Position();
        at.x = x;
        point->SetPosition(at);
    }
}

void GameManager::ActivatePlayers(int nrPlayer) {
    log::Info("Activate Player Number = {}", nrPlayer);
    setStarterScores();
    buttons::GameManager<Game>::ActivatePlayers(nrPlayer);
}

void GameManager::ReadyPlayer(PlayerController& player) {
    player.PlayWinAnim(false);
    player.pPhysics->Respawn();
}

void GameManager::ResetStats() {
    buttons::GameManager<Game>::ResetStats();
    EliminatedPlayerCount = 0;
}

void GameManager::setStarterScores() {
    isGameOver = false;
    // endScore must stay above 0, since SetScore(0) eliminates the player it is called on.
    for (const Ref<PlayerController>& player : Players) player->SetScore(endScore);
}

void GameManager::EliminateThePlayer(int w) {
    if (w < 1 || w > kSeatCount) return;
    // Slot 1 is Players[0].
    EliminateThePlayer(Players[w - 1]);
}

void GameManager::ResetCanSystemGm() {
    buttons::GameManager<Game>::ResetCanSystemGm();
    EfektSil = false;
}

void GameManager::OnEliminated(Ref<PlayerController> /*player*/) {
    ++EliminatedPlayerCount;
}

void GameManager::OnDecided(Ref<PlayerController> winner) {
    // Both flags are set before the event is raised, and the counts are cleared only after it.
    isGameOver = true;
    EfektSil = true;
    onGameOver.Raise(winner);
    ResetStats();
}

}  // namespace kb::Rerazadir
