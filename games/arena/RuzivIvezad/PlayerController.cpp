/*
 * Readies a player for a change of status and plays its steps and its losing animation.
 * SetStatusTo has to run before the rest, since it finds the animator that PlayRandomLoseClip uses
 * unchecked.
 */
#include "games/arena/RuzivIvezad/PlayerController.h"

#include "engine/base/Random.h"
#include "games/arena/RuzivIvezad/PlayerMovementController.h"
#include "games/arena/RuzivIvezad/PlayerPhysicsController.h"
#include "games/arena/RuzivIvezad/SoundController.h"

namespace kb::RuzivIvezad {

void PlayerController::SetStatusTo(PlayerStatus status) {
    arena::PlayerController<Game>::SetStatusTo(status);
    if (!pMovement) pMovement = object().Get<PlayerMovementController>();
    if (!pPhysics) pPhysics = object().Get<PlayerPhysicsController>();
    if (!anim) anim = object().GetInChildren<Animator>();
    if (pPhysics && !pPhysics->body) pPhysics->body = object().Get<RigidBody>();
    // Only Play hands the body back to physics; other statuses leave the flag as it is.
    if (status == PlayerStatus::Play && pPhysics && pPhysics->body) pPhysics->body->isKinematic = false;
}

void PlayerController::PlayFootstep() {
    const Clips steps[] = {stepClip, stepClip2, stepClip3, stepClip4};
    const int pick = random::Int(0, 5);
    // A draw of 4 or more names no clip, so that step stays silent.
    if (pick < 4) SoundController::Instance()->PlayOnce(steps[pick], 1);
}

void PlayerController::PlayRandomLoseClip() {
    anim->SetBool("isWalking", false);
    anim->SetBool("Lose", true);
}

}  // namespace kb::RuzivIvezad
