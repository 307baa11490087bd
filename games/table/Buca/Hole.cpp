/*
 * Sinks a puck in timed steps: 0.25 seconds to pull it over the hole, 0.15 to shrink it and 0.2 to
 * lower it. The flags set on its physics at the start tell the later calls what happened. The
 * current player's puck then goes through `PlayerController::NextTurn` after one more second,
 * while another player's puck is put back at once.
 */
#include "games/table/Buca/Hole.h"

#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/Level.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/PlayerPhysicsController.h"
#include "games/table/Buca/SoundController.h"

namespace kb::Buca {

void Hole::OnStart() {
    holeMask = object().Child(0);
    holeEnd = object().Child(2);
    holeOwner = object().GetInParents<Level>();
    isThisFinishHole = std::ssize(GameManager::Instance()->levels) == holeOwner->lvlNr + 1;
}

void Hole::OnTriggerEnter(Collider& other) {
    const Ref<PlayerController> player = other.object().Get<PlayerController>();
    // A puck that is already sinking has this status, so touching the trigger again does not start
    // a second pull.
    if (!player || player->IsStatusEqualsTo(PlayerStatus::onHole)) return;
    StartRoutine(PullRoutine(player));
}

Routine Hole::PullRoutine(Ref<PlayerController> player) {
    PlayerPhysicsController& physics = *player->pPhysics;
    Transform& puck = player->transform();
    SoundController& sounds = *SoundController::Instance();

    physics.isInHole = true;
    physics.isInFinalHole = isThisFinishHole;
    sounds.PlayOnce(Clips::score_cheer, 0.5f);
    player->SetStatusTo(PlayerStatus::onHole);
    player->didTookShot = false;
    // Must follow the status change, because `SetStatusTo` frees the body for any status but
    // `Waiting`.
    physics.body->isKinematic = true;
    tween::Move(puck, holeMask->Position(), 0.25f);
    tween::LocalRotateBy(puck, -180.0f * puck.Forward(), 0.25f);
    co_await Seconds(0.25f);

    tween::Scale(puck, 0.0f, 0.15f);
    player->PlayConfettiPfx(transform().Position());
    co_await Seconds(0.15f);

    sounds.PlayOnce(Clips::hole_end_sfx, 1);
    tween::Move(puck, holeEnd->Position(), 0.2f);
    co_await Seconds(0.2f);

    physics.body->SetVelocity(kZero);
    physics.body->isKinematic = true;
    if (player != GameManager::Instance()->currentPlayer) {
        // Knocked in by somebody else's shot: it has not played this level, so it goes back to its own start.
        physics.isInHole = false;
        // Cleared before the call below, which would otherwise end the match for this puck.
        physics.isInFinalHole = false;
        player->SetStatusTo(PlayerStatus::Waiting);
        GameManager::Instance()->MoveThePlayerToNextLevel(player);
        co_return;
    }
    co_await Seconds(1);

    // Called while the status is still `onHole`: with `Waiting` it would return without doing
    // anything.
    player->NextTurn();
    player->SetStatusTo(PlayerStatus::Waiting);
}

}  // namespace kb::Buca
