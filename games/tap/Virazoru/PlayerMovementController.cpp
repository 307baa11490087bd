#include "games/tap/Virazoru/PlayerMovementController.h"

#include <fmt/core.h>

#include "engine/base/Time.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/PlayerPhysicsController.h"

namespace kb::Virazoru {

std::string PlayerMovementController::ClassName() const {
    return fmt::format("Virazoru.Player{}Movement", playerController->index + 1);
}

void PlayerMovementController::OnEnable() {
    if (!playerController) playerController = object().Get<PlayerController>();
    Listen(playerController->onThisPlayerStateChanged, &PlayerMovementController::PlayerStateChanged);
}

void PlayerMovementController::PlayerMove(bool pressed) {
    if (playerController->IsStatusEqualsTo(PlayerStatus::Start) ||
        playerController->IsStatusEqualsTo(PlayerStatus::NotInPlay)) {
        playerController->SetStatusTo(PlayerStatus::Play);
    }
    playerController->ShowPress(pressed);
    // A tank that has been blown apart fires no more.
    if (pressed && !didShot && !playerController->pPhysics->didExplode) {
        playerController->pPhysics->Shoot();
        didShot = true;
        playerController->shootFillImage->fillAmount = 0;
    }
    onShootPressed.Raise(pressed, ClassName());
}

void PlayerMovementController::PlayerStateChanged(Ref<PlayerController>) {
    if (!towerParent) towerParent = object().GetInChildren<Tower>();
    RotMoveSeq(true);
}

void PlayerMovementController::RotMoveSeq(bool play) {
    rotationSeq.Kill();
    if (!play || !towerParent) return;
    Transform& turret = towerParent->transform();
    rotationSeq = Sequence();
    rotationSeq.Append(tween::LocalRotateBy(turret, {0, -180, 0}, rotationPeriod).SetEase(Ease::Linear))
        .Append(tween::LocalRotateBy(turret, {0, 180, 0}, rotationPeriod).SetEase(Ease::Linear));
    rotationSeq.SetEase(Ease::Linear).SetLoops(kForever);
}

void PlayerMovementController::OnPhysicsStep() {
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Play) || playerController->pPhysics->didExplode || !didShot) {
        return;
    }
    ReloadRing& ring = *playerController->shootFillImage;
    shootTimeCounter -= time::Delta();
    if (shootTimeCounter <= 0.05f) {
        didShot = false;
        shootTimeCounter = shootTimeConstant;
        ring.fillAmount = 1;
        playerController->fillPFX->Play();
    }
    if (ring.fillAmount <= 1) ring.fillAmount += time::Delta() / shootTimeConstant;
}

}  // namespace kb::Virazoru
