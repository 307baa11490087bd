/*
 * Notices when a piece leaves the board and reports the loss to its owner. The per-frame test and
 * the wall triggers both end in CountAsLost, where didCount keeps a loss from counting twice. A
 * pawn that touches another gives it an extra push, and a win flag in the store sets off the hop.
 */
#include "games/table/Checkers/Pawn.h"

#include "core/Wall.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Store.h"
#include "games/table/Checkers/PlayerController.h"
#include "games/table/Checkers/SoundController.h"

namespace kb::Checkers {

void Pawn::OnWake() {
    Object& looks = object().Child(0);
    regularMesh = looks.Child(0);
    inTurnMesh = looks.Child(1);
    body = object().Get<RigidBody>();
}

void Pawn::OnStart() {
    startPosition = transform().Position();
    owner = object().GetInParents<PlayerController>();
    if (trail) scene().Instantiate(trail, object());
    store::SetInt(WinKey(), 0);
    store::SetInt(kWinKey, 0);
}

void Pawn::OnFrame() {
    // kWinKey is shared by the pawns, WinKey() is this pawn's own. Writing 1 to its own key keeps
    // the next frames from starting the hop again.
    if (store::GetInt(WinKey()) == 0 && store::GetInt(kWinKey) == 1) {
        store::SetInt(WinKey(), 1);
        wintime();
    }
    if (!outBorder && !CheckIfInBorders()) {
        outBorder = true;
        CountAsLost();
    }
}

bool Pawn::CheckIfInBorders() const {
    const Vec3 position = transform().Position();
    // Tested on the pawn's origin, so a pawn that merely overhangs the edge is still in.
    return position.z <= borders->TOP.z && position.z > borders->BOTTOM.z && position.x >= borders->LEFT.x &&
           position.x < borders->RIGHT.x;
}

Ref<MeshRenderer> Pawn::GetUsingMesh(bool isMyTurn) const {
    return (isMyTurn ? inTurnMesh : regularMesh)->GetInChildren<MeshRenderer>();
}

void Pawn::PushOtherPawns(RigidBody& other, Vec3 dir) const {
    other.AddForce(Normalized(dir) * pushForce);
}

void Pawn::wintime() {
    if (const Ref<Animator> animator = object().Get<Animator>()) animator->SetBool("win", true);
}

std::string Pawn::WinKey() const {
    return kWinKey + object().Path();
}

void Pawn::OnCollisionEnter(const Collision& collision) {
    if (!collision.object) return;
    const Ref<Pawn> other = collision.object->Get<Pawn>();
    if (!other) return;
    const Vec3 point = collision.Point();
    owner->dustGO->SetPosition(point);
    owner->dustPFX->Play();
    PushOtherPawns(*other->body, point - transform().Position());
    SoundController::Instance()->PlayOnceRandomPitch(Clips::hit, 0.05f);
}

void Pawn::OnTriggerStay(Collider& other) {
    if (other.object().Has<Wall>() && !CheckIfInBorders()) CountAsLost();
}

void Pawn::CountAsLost() {
    // SetScore returns early when didCount is set, so the flag has to follow the call.
    owner->SetScore(*this);
    didCount = true;
}

}  // namespace kb::Checkers
