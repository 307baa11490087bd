/*
 * Holds a painter's banked score, its painted tiles and the flags that drive its animation. A
 * score change is announced first, which lets the manager move the crowns, and then shown on the
 * label. Tiles go back to the floor in RePaintTiles, and ResetPaintedTiles also empties the list.
 */
#include "games/arena/VezazAde/PlayerController.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/PlayerMovementController.h"
#include "games/arena/VezazAde/PlayerPhysicsController.h"
#include "games/arena/VezazAde/PlayerUpgradeController.h"
#include "games/arena/VezazAde/Tile.h"

namespace kb::VezazAde {

void PlayerController::OnEnable() {
    arena::PlayerController<Game>::OnEnable();
    pUpgrade = object().Get<PlayerUpgradeController>();
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    common::PlayerController<Game>::SetStatusTo(status);
    // Looked up at every status change, not only on enabling: ResetPlayerScore sets a status on
    // every slot, and ActivatePlayer then uses pPhysics before it switches the object on.
    FindParts();
    sleepSource = object().Get<AudioSource>();
}

void PlayerController::FindParts() {
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
    pUpgrade = object().Get<PlayerUpgradeController>();
    anim = object().GetInChildren<Animator>();
}

void PlayerController::SetScore(int scores) {
    // Adds to the score: with 5 banked, a call with 3 makes 8.
    score += scores;
    onPlayerScoreChanged.Raise(*this);
    ShowScore();
    tween::PunchScale(scoreText->transform(), 0.25f, {.strength = Vec3(0.1f), .vibrato = 10, .elasticity = 1})
        .OnComplete(*this, [this] { scoreText->transform().SetLocalScale(0.8f); });
}

void PlayerController::ShowScore() {
    scoreText->text = fmt::format("{}", score);
}

void PlayerController::RePaintTiles() {
    const Color floor = GameManager::Instance()->defTileColor;
    for (const Ref<Tile>& tile : paintedTiles) {
        tile->SetColor(floor);
        tile->OwnerNull();
    }
}

void PlayerController::ResetPaintedTiles() {
    RePaintTiles();
    paintedTiles.clear();
}

void PlayerController::StopSleepDownAnim() {
    anim->SetBool("isDead", false);
    anim->SetBool("isWalking", true);
}

void PlayerController::StopThrowing() {
    anim->SetBool("isWalking", false);
    anim->SetBool("isThrowing", false);
    log::Info("StopThrowing");
}

}  // namespace kb::VezazAde
