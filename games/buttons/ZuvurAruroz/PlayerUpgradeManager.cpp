/*
 * Fires a ship's guns when it touches a pickup or celebrates a win. OnTriggerEnter starts a
 * routine for the pickup's kind: the double-fire one calls FireRound at intervals, the octo-fire
 * one launches a single burst. The trigger and the routines share didShot and TekSeferBomba, which
 * decide whether a pickup is taken.
 */
#include "games/buttons/ZuvurAruroz/PlayerUpgradeManager.h"

#include "core/GameSettings.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/buttons/ZuvurAruroz/Bullet.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/PlayerPhysicsController.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"

namespace kb::ZuvurAruroz {

void PlayerUpgradeManager::OnStart() {
    playerController = object().Get<PlayerController>();
}

void PlayerUpgradeManager::OnTriggerEnter(Collider& other) {
    // From the hit until its life is counted, a ship takes no pickup.
    if (playerController->pPhysics && playerController->pPhysics->gotHit) return;
    Object& pickup = other.object();
    if (pickup.Has<DoubleFireUpgrade>() && !didShot) {
        SoundController::Instance()->PlayOnce(Clips::getUpgrade, 0.5f);
        OnUpGradeTaken.Raise();
        didShot = true;
        StartRoutine(DoubleFireRoutine());
        tween::Scale(pickup, 0.0f, 0.5f);
        // Waits out the 0.5 s shrink.
        pickup.Destroy(0.5f);
    }
    if (pickup.Has<OctoFireUpgrade>() && !didShot && !TekSeferBomba) {
        pickup.Destroy();
        // OctoFireRoutine fires only while this is set, so it must be raised before that routine
        // starts.
        TekSeferBomba = true;
        StartRoutine(TekseferBombaAtma());
        if (anases) {
            anases->clip = UpgradeSound;
            anases->volume = GameSettings::Instance()->mainGameVolume * 0.5f;
            anases->Play();
        }
        OnUpGradeTaken.Raise();
        didShot = true;
        StartRoutine(OctoFireRoutine());
        tween::Scale(pickup, 0.0f, 0.5f);
    }
}

Routine PlayerUpgradeManager::TekseferBombaAtma() {
    co_await Seconds(0.05f);
    TekSeferBomba = false;
}

Routine PlayerUpgradeManager::DoubleFireRoutine() {
    // Cleared before the first round, so a further pickup can be taken while this one still fires.
    // With 5 rounds 0.3 s apart, shots leave from 0.3 s to 1.5 s after the start.
    didShot = false;
    for (int round = 0; round < fireRounds; ++round) {
        co_await Seconds(bSpawnInterval);
        FireRound();
    }
}

void PlayerUpgradeManager::FireRound() {
    for (const Ref<Object>& muzzle : bSpawnPositionObj) {
        SoundController::Instance()->PlayOnce(Clips::shoot, 0.5f);
        Object& shot = scene().Instantiate(BulletPref, muzzle->Position(), transform().Rotation());
        const Ref<Bullet> bullet = shot.Get<Bullet>();
        if (bullet) bullet->Owner = transform();
        const Ref<RigidBody> body = bullet && bullet->body ? bullet->body : shot.Get<RigidBody>();
        // The heading is read for each shot, so the rounds swing with the ship's turn. As an
        // acceleration the push ignores the shot's mass.
        body->AddForce(transform().Forward() * (bSpeed * 10), ForceMode::Acceleration);
        shot.Destroy(2);
    }
}

Routine PlayerUpgradeManager::OctoFireRoutine() {
    if (TekSeferBomba) {
        didShot = false;
        log::Info("ikikere");
        for (int i = 0; i < 8; ++i) {
            SoundController::Instance()->PlayOnce(Clips::upgradeShoot2, 0.1f);
            Object& muzzle = bSpawnPositionObjOcto->Child(i);
            Object& shot = scene().Instantiate(RoundBulletPref, muzzle.Position(), kNoRotation);
            if (const Ref<Bullet> bullet = shot.Get<Bullet>()) bullet->Owner = transform();
            // The offset from the ship's centre gives both direction and strength: a muzzle twice
            // as far out fires twice as hard.
            shot.Get<RigidBody>()->AddForce((muzzle.Position() - transform().Position()) * (bSpeedOcto * 10),
                                            ForceMode::Force);
            shot.Destroy(1);
        }
    }
    co_await Frames(1);
}

Routine PlayerUpgradeManager::CheerFireOctoRoutine() {
    const RoutineHandle first = StartRoutine(DoubleFireRoutine());
    // The second volley waits for the first, so ten rounds leave over about 3 s.
    co_await first;
    StartRoutine(DoubleFireRoutine());
}

}  // namespace kb::ZuvurAruroz
