#include "games/tap/VuduriRivi/PlayerController.h"

#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/PlayerMovementController.h"
#include "games/tap/VuduriRivi/PlayerPhysicsController.h"
#include "games/tap/VuduriRivi/SpawnPosition.h"

namespace kb::VuduriRivi {

void PlayerController::LookUpParts() {
    pMovement = object().Get<PlayerMovementController>();
    pPhysics = object().Get<PlayerPhysicsController>();
}

Ref<RigidBody> PlayerController::Body() const {
    return object().Get<RigidBody>();
}

void PlayerController::SetInitialPosition() {
    // A finish or an explosion still under way would carry the rocket off again, or shrink it, in the new race.
    tween::KillAllOf(transform());
    transform().SetPosition(spawnPosition->transform().Position());
    transform().LookAt(kZero);
    pMovement->isMoving = false;
    Body()->isKinematic = false;
    tween::Scale(transform(), 1.0f, 0.25f);
}

void PlayerController::GetHit(bool isMeteor) {
    // Blown up or finished, it flies on unseen until it is placed again, and nothing more can hit it: a second
    // explosion would go off in mid-air and drive the gauge below empty.
    if (Body()->isKinematic) return;
    if (isMeteor) {
        smallExplosionPFX->transform().SetPosition(transform().Position());
        smallExplosionPFX->Play();
        lifeCount -= 1;
        shieldImage->fillAmount = lifeCount / static_cast<float>(GameManager::Instance()->totalLifeCount);
        if (lifeCount <= 0) StartRoutine(RespawnRoutine());
    } else {
        shieldImage->fillAmount = 0;
        StartRoutine(RespawnRoutine());
    }
}

Routine PlayerController::RespawnRoutine() {
    explosionPFX->transform().SetPosition(transform().Position());
    Body()->isKinematic = true;
    tween::Scale(transform(), 0.0f, 0.25f);
    explosionPFX->Play();
    co_await Seconds(1);

    log::Info("ress");
    lifeCount = static_cast<float>(GameManager::Instance()->totalLifeCount);
    shieldImage->fillAmount = 1;
    SetInitialPosition();
}

void PlayerController::FinishRoutine() {
    tween::Move(transform(), kZero, 2);
    tween::Scale(transform(), 0.0f, 0.25f);
    Body()->isKinematic = true;
    SetStatusTo(PlayerStatus::Win);
}

}  // namespace kb::VuduriRivi
