/*
 * Ties the farmer's status to its body, win clip and arm rig. A status change runs the family's
 * handling first, then fetches the sibling parts and freezes or frees the body. Rig layers go
 * through a routine that flips the shared switch at once and sets the weight a tenth of a second
 * later.
 */
#include "games/arena/RozavEdova/PlayerController.h"

#include "games/arena/RozavEdova/PlayerMovementController.h"
#include "games/arena/RozavEdova/PlayerPhysicsController.h"
#include "games/arena/RozavEdova/SoundController.h"

namespace kb::RozavEdova {

void PlayerController::OnStart() {
    rigbuilder = object().Get<Rig>();
    rigbuilder->SetEnabled(false);
    rigLayerCarry = &rigbuilder->layers.at(0);
    rigLayerLean = &rigbuilder->layers.at(1);
}

void PlayerController::LookUpParts() {
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
    if (!anim) anim = object().GetInChildren<Animator>();
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    arena::PlayerController<Game>::SetStatusTo(status);
    // Fetched here as well as needed, so a status set before OnStart still finds the body.
    LookUpParts();
    if (status == PlayerStatus::Start) pPhysics->body->isKinematic = true;
    if (status == PlayerStatus::Play) pPhysics->body->isKinematic = false;
}

Routine PlayerController::SetLayer(RigLayer* layer, bool on) {
    rigbuilder->SetEnabled(on);
    co_await Seconds(0.1f);
    layer->weight = on ? 1 : 0;
}

void PlayerController::PlayWinClip() {
    rigLayerCarry->weight = 0;
    anim->SetBool("Win", true);
}

void PlayerController::PlayFootstep() {
    SoundController::Instance()->PlayOnceFoot(stepClip, 0.1f);
}

}  // namespace kb::RozavEdova
