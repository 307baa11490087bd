/*
 * Ties a ship's seat to its ring button, its guns and its spawn point, and runs the winner's
 * celebration.
 */
#include "games/buttons/ZuvurAruroz/PlayerController.h"

#include "engine/tween/Tween.h"
#include "games/buttons/ZuvurAruroz/PlayerMovementController.h"
#include "games/buttons/ZuvurAruroz/PlayerPhysicsController.h"
#include "games/buttons/ZuvurAruroz/PlayerUpgradeManager.h"
#include "games/buttons/ZuvurAruroz/SpawnPosition.h"

namespace kb::ZuvurAruroz {

void PlayerController::OnEnable() {
    buttons::PlayerController<Game>::OnEnable();
    pUpgrade = object().Get<PlayerUpgradeManager>();
    if (buttonParent) {
        if (const Ref<GameCanvasButton> ring = buttonParent->GetInChildren<GameCanvasButton>()) gameCanvasButton = ring;
    }
}

void PlayerController::SetStatusTo(PlayerStatus status) {
    buttons::PlayerController<Game>::SetStatusTo(status);
    LookUpMissingParts();
}

// A part added after OnEnable ran is still found at the next change of status, since only empty
// links are looked up.
void PlayerController::LookUpMissingParts() {
    if (!pMovement) pMovement = object().Get<PlayerMovementController>();
    if (!pPhysics) pPhysics = object().Get<PlayerPhysicsController>();
    if (!pUpgrade) pUpgrade = object().Get<PlayerUpgradeManager>();
}

void PlayerController::SetInitialPosition() {
    transform().SetPosition(spawnPosition->transform().Position());
    // Moved first, because the heading towards the middle depends on where the ship stands.
    transform().LookAt(kZero);
}

Routine PlayerController::CheerRoutine() {
    // 720 degrees in 1.75 s are two full turns, and the volleys go out along the turning heading.
    tween::RotateBy(transform(), {0, 720, 0}, 1.75f).SetEase(Ease::Linear);
    co_await Seconds(0.1f);
    if (pUpgrade) pUpgrade->CheerFire();
}

}  // namespace kb::ZuvurAruroz
