/*
 * Turns an item that a helicopter flies through into shots: an octo item fires its volley at once,
 * a weapon brick starts a timed burst. Both get a readied pooled shot from TakeShot, which the
 * matching Fire then paints, turns and pushes. An item is marked as taken before the shared event
 * is raised, because UpgradeManager looks for marked items when it hears that event. The
 * helicopter's own explosion cuts a burst short.
 */
#include "games/buttons/Rerazadir/PlayerUpgradeController.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Rerazadir/Bullet.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/SoundController.h"
#include "games/buttons/Rerazadir/Upgrades.h"

namespace kb::Rerazadir {
namespace {

bool IsPlaying() {
    return GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play);
}

}  // namespace

void PlayerUpgradeController::OnEnable() {
    Listen(PlayerPhysicsController::onExplode, &PlayerUpgradeController::playerExploded);
}

void PlayerUpgradeController::OnTriggerEnter(Collider& other) {
    if (!playerController) playerController = object().Get<PlayerController>();
    Object& item = other.object();
    SoundController& sounds = *SoundController::Instance();
    if (const Ref<OctoFireUpgrade1> octo = item.Get<OctoFireUpgrade1>()) {
        // Off before anything else, so that one octo item goes to one helicopter, unlike the brick
        // below.
        if (const Ref<BoxCollider> box = item.Get<BoxCollider>()) box->SetEnabled(false);
        sounds.PlayOnce(Clips::getUpgrade, 0.5f);
        octo->isTaken = true;
        OnUpGradeTaken.Raise();
        OctoFireRoutine();
        tween::Scale(item, 0.0f, 0.25f);
    } else if (const Ref<WeaponUpgradeBrick> brick = item.Get<WeaponUpgradeBrick>()) {
        // Its trigger stays on while it shrinks, so another helicopter may take it too.
        brick->isTaken = true;
        OnUpGradeTaken.Raise();
        sounds.PlayOnce(Clips::getUpgrade, 0.5f);
        UsePower();
        // Shrunk to nothing, it cannot be taken any more.
        tween::Scale(item, 0.0f, 0.25f).OnComplete(*brick, [brick] {
            if (const Ref<BoxCollider> box = brick->object().Get<BoxCollider>()) box->SetEnabled(false);
        });
    }
}

void PlayerUpgradeController::UsePower() {
    if (!isPowerUpActive) burst_ = StartRoutine(UsePowerUp());
}

Routine PlayerUpgradeController::UsePowerUp() {
    isPowerUpActive = true;
    // With the defaults of 3 shots and 1 second between them, shots fall due at 0.05, 2.1 and 4.15
    // seconds. The flag drops at 5.15, a second before the routine ends, so a new burst can start
    // in that second; the old loop then finds its count reached and leaves the new burst's flag
    // alone.
    for (int i = 0; i < bulletPrefSO.BulletCountPerPowerUp && isPowerUpActive; ++i) {
        co_await Seconds(0.05f);
        Fire();
        co_await Seconds(bulletPrefSO.timeBetweenShots);
        if (i + 1 == bulletPrefSO.BulletCountPerPowerUp) isPowerUpActive = false;
        co_await Seconds(1);
    }
}

void PlayerUpgradeController::playerExploded(Ref<Object> tr) {
    if (tr.Get() != &object()) return;
    // A stopped routine cannot clear the flag itself, and a flag left set would make UsePower
    // refuse later bricks.
    isPowerUpActive = false;
    burst_.Stop();
}

Ref<Object> PlayerUpgradeController::TakeShot(ObjectPool& pool) {
    Object& shot = pool.Get();
    shot.SetActive(true);
    Bullet& bullet = *shot.Get<Bullet>();
    bullet.collider->SetEnabled(true);
    bullet.owner = object();
    bullet.Show();
    shot.SetPosition(spawnPoint->Position());
    return shot;
}

void PlayerUpgradeController::Fire() {
    // A shot that falls due outside play is lost, not put off, since the burst's loop counts it
    // all the same.
    if (!IsPlaying()) return;
    SoundController::Instance()->PlayOnce(Clips::shoot);
    const Vec3 direction = Normalized(-transform().Right());
    Object& shot = *TakeShot(*BullPool);
    shot.Get<Bullet>()->Paint({colors::kBlack, colors::kGray, colors::kRed}, 1);
    const bool turnedUp = object().name == "Player1Parent" || object().name == "Player4Parent";
    shot.SetLocalEuler({0, 0, turnedUp ? 90.0f : -90.0f});
    RigidBody& body = *shot.Get<RigidBody>();
    // A pooled body may still carry its last flight's speed, which the push would add to.
    body.SetVelocity(kZero);
    body.AddForce(direction * fireForce);
}

void PlayerUpgradeController::OctoFireRoutine() {
    for (const Ref<Object>& point : bSpawnPositionObjOcto->Children()) {
        // The children set direction and turn only: each shot still starts at spawnPoint, and as
        // the offset is normalized later, a point's distance from the helicopter does not change
        // the speed.
        Fire(point->Position() - transform().Position(), fireForceOcto, point->LocalEuler().z);
    }
}

void PlayerUpgradeController::Fire(Vec3 direction, float force, float rotz) {
    if (!IsPlaying()) return;
    SoundController::Instance()->PlayOnce(Clips::shoot);
    Object& shot = *TakeShot(*BullPool1);
    if (!playerController) playerController = object().Get<PlayerController>();
    shot.Get<Bullet>()->Paint({playerController->colors.top, colors::kWhite, colors::kWhite}, 2);
    shot.SetLocalEuler({0, 0, rotz});
    RigidBody& body = *shot.Get<RigidBody>();
    body.SetVelocity(kZero);
    body.AddForce(Normalized(direction) * force);
}

}  // namespace kb::Rerazadir
