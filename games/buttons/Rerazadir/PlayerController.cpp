/*
 * Keeps one helicopter's lives and passes on what happens to them: a lost life marks a heart,
 * raises the score event and, at zero, has the GameManager eliminate the player. Status changes go
 * through the base class first and then out as an event, which the physics controller answers by
 * freezing or freeing the body.
 */
#include "games/buttons/Rerazadir/PlayerController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/PlayerMovementController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/PlayerUpgradeController.h"

namespace kb::Rerazadir {

void PlayerController::OnEnable() {
    buttons::PlayerController<Game>::OnEnable();
    LookUpParts();
}

void PlayerController::LookUpParts() {
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
    pUpgrade = object().Get<PlayerUpgradeController>();
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    buttons::PlayerController<Game>::SetStatusTo(status);
    onPlayerStateChanged.Raise(status, object());
    LookUpParts();
}

void PlayerController::SetScore() {
    if (score <= 0) return;
    --score;
    // The count is already lowered here, so going from 10 lives to 9 passes 9.
    healthGos.MarkLost(score);
    GameManager::onScoreChanged.Raise();
    if (score == 0) GameManager::Instance()->EliminateThePlayer(*this);
}

void PlayerController::SetScore(int lives) {
    score = lives;
    GameManager::onScoreChanged.Raise();
    if (score == 0) {
        GameManager::Instance()->EliminateThePlayer(*this);
        ResetCanSystem();
    }
}

void PlayerController::PlayWinAnim(bool play) {
    if (play) {
        HeliAnim->SetEnabled(true);
        HeliAnim->SetBool("win", true);
    } else {
        // Needs pPhysics looked up and its meshBody set. The short tweens ease the body back to
        // its resting pose.
        Object& body = *pPhysics->meshBody;
        tween::LocalRotate(body, kZero, 0.1f, RotateMode::FastBeyond360);
        tween::LocalMove(body, kZero, 0.1f);
    }
    pPhysics->TailSmoke->Play();
}

}  // namespace kb::Rerazadir
