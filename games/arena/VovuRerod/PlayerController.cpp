/*
 * Switches what a character shows: its damage flash, hearts, carry pose and animator flags. It
 * decides nothing about hits itself; the physics controller and GameManager call it when a ball is
 * made or thrown, a life is lost or the match is won. The links to its sibling components are
 * looked up again on enabling and on every status change.
 */
#include "games/arena/VovuRerod/PlayerController.h"

#include "engine/render/MeshRenderer.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/PlayerPhysicsController.h"
#include "games/arena/VovuRerod/SoundController.h"

namespace kb::VovuRerod {

void PlayerController::OnEnable() {
    FindParts();
}

void PlayerController::OnStart() {
    if (const Ref<MeshRenderer> body = object().GetInChildren<MeshRenderer>()) material = body->material;
    // Remembered before any flash, so that DamageFlash and ResetValues have a colour to return to.
    if (material) defColor = material->color;
    rigbuilder = object().GetInChildren<Rig>();
    if (rigbuilder) {
        rigbuilder->SetEnabled(false);
        // Points into the rig's own list, so it holds only while that list keeps its elements in
        // place.
        rigLayer = rigbuilder->layers.empty() ? nullptr : &rigbuilder->layers.front();
    }
    SetStatusTo(PlayerStatus::Play);
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    arena::PlayerController<Game>::SetStatusTo(status);
    FindParts();
}

void PlayerController::FindParts() {
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
    const auto animators = object().GetAllInChildren<Animator>();
    // With fewer than two animators the earlier value of anim stays.
    if (animators.size() >= 2) anim = animators[1];
}

void PlayerController::PlayFootstep() {
    SoundController::Instance()->PlayOnceFoot(Clips::foot, 0.35f);
}

// Two flashes within 0.3 s. It ends on defColor, so a flash that runs to its end leaves no tint
// behind.
Routine PlayerController::DamageFlash() {
    material->color = flashColor;
    co_await Seconds(0.1f);
    material->color = defColor;
    co_await Seconds(0.1f);
    material->color = flashColor;
    co_await Seconds(0.1f);
    material->color = defColor;
}

void PlayerController::ResetValues() {
    if (material) material->color = defColor;
}

void PlayerController::OpenLivesCountBars() {
    livesCountParentCanvas->SetActive(true);
    for (const Ref<Object>& life : livesCountParentCanvas->Children()) life->SetActive(true);
}

// The caller passes the count after the loss: the first hit lowers 3 to 2 and hides child 2, the
// last heart. A number outside the list is ignored.
void PlayerController::CloseLiveCountBar(int nr) {
    if (nr < 0 || nr >= livesCountParentCanvas->ChildCount()) return;
    livesCountParentCanvas->Child(nr).SetActive(false);
}

void PlayerController::CloseLiveCountBarParent() {
    livesCountParentCanvas->SetActive(false);
}

void PlayerController::ActivateRigAndSetlayerOn() {
    rigbuilder->SetEnabled(true);
    if (rigLayer) rigLayer->weight = 1;
}

void PlayerController::DeActivateRigAndSetlayerOff() {
    rigbuilder->SetEnabled(false);
    if (rigLayer) rigLayer->weight = 0;
}

void PlayerController::StartSleepDownAnim() {
    anim->SetBool("isStunned", true);
    anim->SetBool("isWalking", false);
}

void PlayerController::StopSleepDownAnim() {
    anim->SetBool("isStunned", false);
    anim->SetBool("isWalking", true);
}

void PlayerController::StopThrowing() {
    for (const char* flag : {"isWalking", "isStunned", "isThrowing"}) anim->SetBool(flag, false);
}

}  // namespace kb::VovuRerod
