/*
 * Shows a player's turn, mood and score on the chair, and frees the chair's body for its shot when
 * the turn comes.
 */
#include "games/table/Sliders/PlayerController.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/PlayerPhysicsController.h"

namespace kb::Sliders {

void PlayerController::OnStart() {
    anim = object().GetInChildren<Animator>();
    pPhysics = object().GetInChildren<PlayerPhysicsController>();
    // dustGO has to be assigned before the start, or no particle system is found for it.
    if (dustGO) dustPFX = dustGO->GetInChildren<ParticleSystem>();
}

void PlayerController::MyTurn() {
    if (GUIController::CameraGameOver) return;
    table::PlayerController<Game>::MyTurn();
    if (GUIController::arrowGoster) ShowTurnIndicator(1);
    // ResetPlayer leaves the body kinematic, so without this the shot's force wouldn't move it.
    pPhysics->body->isKinematic = false;
}

// Goes round the base class and the game-over test. MovementController calls it with false, which
// leaves the arrow as it is.
void PlayerController::MyTurn(bool shouldOpenTurnIndicator) {
    if (shouldOpenTurnIndicator) ShowTurnIndicator(1);
    pPhysics->body->isKinematic = false;
}

void PlayerController::NotMyTurn() {
    table::PlayerController<Game>::NotMyTurn();
    ShowTurnIndicator(0);
}

void PlayerController::ShowTurnIndicator(float scale) {
    // The 6 units allow for the arrow model hanging 2.6 below this object, so it shows about 3.4
    // above the chair.
    turnIndicator->SetLocalPosition(transform().Up() * 6.0f);
    tween::Scale(*turnIndicator, scale, 0.25f);
}

void PlayerController::PlaySitAnim() {
    if (anim) anim->SetBool("Win", false);
}

void PlayerController::PlayWinAnim() {
    if (anim) anim->SetBool("Win", true);
}

void PlayerController::PlayHitPFXAtPosition(Vec3 position) {
    if (!dustGO) return;
    dustGO->SetPosition(position);
    if (dustPFX) dustPFX->Play();
}

void PlayerController::ShowScore() {
    if (scoreText) scoreText->text = fmt::format("{}", score);
}

}  // namespace kb::Sliders
