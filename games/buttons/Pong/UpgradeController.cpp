/*
 * Counts down between drops and puts a random pickup inside the borders each time the counter runs
 * out. Both taken events lower one shared count, which makes room for the next.
 */
#include "games/buttons/Pong/UpgradeController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "games/buttons/Pong/Ball.h"
#include "games/buttons/Pong/SoundController.h"

namespace kb::Pong {

void UpgradeController::OnEnable() {
    Listen(Ball::OnSpeedUpgradeTaken, &UpgradeController::onSpeedUpTaken);
    Listen(Ball::OnSizeUpgradeTaken, &UpgradeController::onSpeedUpTaken);
}

void UpgradeController::onSpeedUpTaken() {
    if (spawnItemCount > 0) --spawnItemCount;
}

void UpgradeController::OnFrame() {
    // The counter stands still while the table is full, so after a pickup is taken the whole
    // interval still has to pass.
    if (spawnItemCount >= maxItemCount) return;
    spawnIntervalCounter -= time::Delta();
    if (spawnIntervalCounter > 0.001f) return;

    SoundController::Instance()->PlayOnce(Clips::spawn_pop);
    const Template& upgrade = upgrades.at(random::Int(0, 2));
    const float x = random::Float(UpgradBorders->LEFT.x, UpgradBorders->RIGHT.x);
    const float z = random::Float(UpgradBorders->BOTTOM.z, UpgradBorders->TOP.z);
    scene().Instantiate(upgrade, Vec3{x, 1, z}, kNoRotation, object());
    ++spawnItemCount;
    spawnIntervalCounter = spawnIntervalConstant;
}

}  // namespace kb::Pong
