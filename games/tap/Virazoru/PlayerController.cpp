#include "games/tap/Virazoru/PlayerController.h"

#include "engine/tween/Tween.h"
#include "games/tap/Virazoru/PlayerMovementController.h"
#include "games/tap/Virazoru/PlayerPhysicsController.h"
#include "games/tap/Virazoru/Tower.h"

namespace kb::Virazoru {

void PlayerController::SetStatusTo(PlayerStatus status) {
    tap::PlayerController<Game>::SetStatusTo(status);
    onPlayerStateChanged.Raise(this);
    onThisPlayerStateChanged.Raise(this);
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
}

void PlayerController::SetPlayerVars() {
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
    const Ref<Tower> tower = object().GetInChildren<Tower>();
    pMovement->towerParent = tower;
    pPhysics->bulletSpawnPosition = tower->bulletSpawnPos;
    shootFillImage = tower->fillImage;
    rider = object().GetInChildren<art::Rider>();
    pPhysics->didExplode = false;
    shootFillImage->color = colors.top;
}

void PlayerController::ToggleConfetti(bool play) {
    PlayParticles(*pfxParent, play);
}

void PlayerController::SetPlayerFieldColors(Color color) {
    for (const Ref<MeshRenderer>& field : playerFields) field->material->color = color;
}

void PlayerController::Cheer() {
    StartRoutine(CheerRoutine());
}

Routine PlayerController::CheerRoutine() {
    constexpr int kVolley = 15;
    SetStatusTo(PlayerStatus::Win);
    Transform& turret = pMovement->towerParent->transform();
    turret.SetRotation(kNoRotation);
    tween::Rotate(turret, {0, pMovement->cheerRotationDirection * 180, 0}, 1, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Yoyo);
    for (int shot = 0; shot < kVolley; ++shot) {
        if (shot > 0) co_await Seconds(0.125f);
        pPhysics->Shoot();
    }
    SetStatusTo(PlayerStatus::Play);
}

}  // namespace kb::Virazoru
