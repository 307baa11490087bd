/*
 * Keeps a guard's lives, goal wall and post lights. The ball reports a goal through DecreaseScore,
 * which tells GameManager and then either flashes the lights or puts the guard out. A change to
 * Eliminated closes the goal.
 */
#include "games/buttons/Pong/PlayerController.h"

#include "engine/render/ParticleSystem.h"
#include "games/buttons/Pong/GameManager.h"
#include "games/buttons/Pong/PlayerMovementController.h"
#include "games/buttons/Pong/PlayerPhysicsController.h"
#include "games/buttons/Pong/SoundController.h"

namespace kb::Pong {

void PlayerController::OnStart() {
    SetScore(GameManager::Instance()->startScore);
    frontWall->SetActive(false);
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    buttons::PlayerController<Game>::SetStatusTo(status);
    // Looked up again on each change of status; GameManager's ReadyPlayer relies on pPhysics.
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
    if (status == PlayerStatus::Eliminated) frontWall->SetActive(true);
}

void PlayerController::DecreaseScore() {
    if (score > 0) --score;
    // Takes the count after the loss: the first of five lives lost passes 4.
    healthGos.MarkLost(score);
    SoundController::Instance()->PlayOnce(Clips::score, 0.3f);
    scoreText->text = std::to_string(score);
    // Comes before the elimination below, and GameManager's wait before its check for the end
    // depends on that gap.
    GameManager::Instance()->SetStatusTo(GameStatus::Scored);
    if (score > 0) {
        StartRoutine(FlashLights());
    } else {
        GameManager::Instance()->EliminateThePlayer(*this);
        LightsOff();
        ResetCanSystem();
    }
}

void PlayerController::SetScore(int value) {
    score = value;
    scoreText->text = std::to_string(score);
}

void PlayerController::ToggleConfetti(bool play) {
    PlayParticles(*pfxParent, play);
}

void PlayerController::Light(int material) {
    for (const Ref<MeshRenderer>& bulb : lightBulbMeshes) bulb->material = lightMatrials.at(material);
}

// Switches every 0.05 seconds: on at 0, 0.1 and 0.2, off at 0.05, 0.15 and 0.25. The last
// switch-off comes at about 2.3 seconds.
Routine PlayerController::FlashLights() {
    LightsOn();
    for (const bool on : {false, true, false, true, false}) {
        co_await Seconds(0.05f);
        on ? LightsOn() : LightsOff();
    }
    co_await Seconds(2.05f);
    LightsOff();
}

}  // namespace kb::Pong
