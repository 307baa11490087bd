/*
 * Keeps one puck's status, indicators and progress in step with its body. `MyTurn` and `NotMyTurn`
 * show and hide what marks the turn, a countdown limits how long a shot may slide, and `NextTurn`
 * carries a sunk puck on to the next level through the manager. Setting a status also frees or
 * holds the body, so code that wants it otherwise has to set `isKinematic` afterwards.
 */
#include "games/table/Buca/PlayerController.h"

#include <fmt/core.h>

#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/PlayerPhysicsController.h"
#include "games/table/Buca/SoundController.h"

namespace kb::Buca {
namespace {

constexpr float kIndicatorTime = 0.25f;

}  // namespace

void PlayerController::OnStart() {
    pPhysics = object().GetInChildren<PlayerPhysicsController>();
    defMeshColor = flashMaterial->color;
    slideCounter = slideCountDownConstant;
}

void PlayerController::OnFrame() {
    ShowProgress();
    if (!IsStatusEqualsTo(PlayerStatus::Moving)) return;
    slideCounter -= time::Delta();
    // Only time spent `Moving` counts, so with the default of 7 a puck is halted after just under
    // 7 seconds, and `MyTurn` refills the counter.
    if (slideCounter <= 0.025f) pPhysics->body->SetVelocity(kZero);
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    table::PlayerController<Game>::SetStatusTo(status);
    pPhysics->body->isKinematic = status == PlayerStatus::Waiting;
}

void PlayerController::MyTurn() {
    SoundController::Instance()->PlayOnce(Clips::nextTurn, 0.2f);
    slideCounter = slideCountDownConstant;
    tween::Scale(*shootIndicator, 1.0f, kIndicatorTime);
    ToggleTurnInidcator(true);
    pPhysics->body->SetVelocity(kZero);
    table::PlayerController<Game>::MyTurn();
}

void PlayerController::NotMyTurn() {
    tween::Scale(*shootIndicator, 0.0f, kIndicatorTime);
    bigCollider->SetActive(false);
    pPhysics->body->SetVelocity(kZero);
    table::PlayerController<Game>::NotMyTurn();
}

void PlayerController::ToggleTurnInidcator(bool toggle) {
    if (toggle) {
        turnIndicator->SetParent(object());
        turnIndicator->SetLocalPosition(kTurnIndicatorPosition);
        turnIndicator->SetLocalEuler(kTurnIndicatorEuler);
        tween::Scale(*turnIndicator, defScale, kIndicatorTime);
    } else {
        tween::Scale(*turnIndicator, 0.0f, kIndicatorTime);
    }
    turnIndicator->SetActive(toggle);
    bigCollider->SetActive(toggle);
}

void PlayerController::NextTurn() {
    if (!IsStatusEqualsTo(PlayerStatus::onHole) && !IsStatusEqualsTo(PlayerStatus::Moving)) return;
    GameManager& manager = *GameManager::Instance();
    // Raised before the move, which reads `currentLevel` to find the spawn position.
    if (pPhysics->isInHole) ++currentLevel;
    manager.MoveThePlayerToNextLevel(this);
    if (!pPhysics->isInFinalHole) manager.NextTurn();
    SetStatusTo(PlayerStatus::Waiting);
    // Cleared last, so that a later call does not count the same hole again.
    pPhysics->isInHole = false;
}

Routine PlayerController::FlashRoutine() {
    SoundController::Instance()->PlayOnce(Clips::stopFlashSound, 0.25f);
    tween::Tint(*this, flashMaterial->color, colors::kWhite, 0.25f);
    co_await Seconds(0.25f);
    // Returns to the colour stored in `OnStart`; the two halves take 0.5 seconds together.
    tween::Tint(*this, flashMaterial->color, defMeshColor, 0.25f);
}

void PlayerController::ShowProgress() {
    const int holes = static_cast<int>(GameManager::Instance()->levels.size());
    // `exchange` stores the new level and returns the old, so the text is rebuilt only on a
    // change; starting at -1 makes the first frame write it.
    if (!scoreText || std::exchange(shownLevel_, currentLevel) == currentLevel) return;
    // Past the last hole the number stays at the total: with 9 holes, a `currentLevel` of 9 shows
    // 9/9.
    scoreText->text = fmt::format("{}/{}", std::min(currentLevel + 1, holes), holes);
}

void PlayerController::PlayConfettiPfx(Vec3 position) {
    confettParent->SetPosition(position);
    PlayParticles(*confettParent);
}

void PlayerController::PlayCollisionPFX(Vec3 position) {
    collisionParticle->SetPosition(position);
    PlayParticles(*collisionParticle);
}

}  // namespace kb::Buca
