/*
 * Turns one button into driving, spinning and shooting. PlayerMove records the press, and each
 * physics step during play then runs Drive and Charge from that record. Charge lights one
 * indicator after another and starts Shoot at the third; letting go earlier resets the charge.
 * didShot holds back a second charge until the button is released.
 */
#include "games/buttons/TankPixel/PlayerMovementController.h"

#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "games/buttons/TankPixel/Bullet.h"
#include "games/buttons/TankPixel/GameManager.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/SoundController.h"

namespace kb::TankPixel {

void PlayerMovementController::OnStart() {
    ShootTimeIndicators.clear();
    if (!ShootTimeIndicatorParent) return;
    for (int i = 0; i < 3 && i < ShootTimeIndicatorParent->ChildCount(); ++i) {
        ShootTimeIndicators.push_back(ShootTimeIndicatorParent->Child(i));
    }
}

void PlayerMovementController::PlayerMove(bool isPressed) {
    IsPressed = isPressed;
    playerController->gameCanvasButton->ToggleSpeed(isPressed);
    playerController->ToggleButtonLight(isPressed);
    movement = isPressed ? 1 : 0;
    playerController->ToggleTrails(isPressed);
    // Saved before Drive sets rotation to 0 for the press. From lastRot 1 the tank spins at -1; a
    // press stores -1, and on release it spins at 1.
    if (rotation != 0) lastRot = rotation;
}

void PlayerMovementController::OnPhysicsStep() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) {
        movement = 0;
        rotation = 0;
        body->Stop();
        return;
    }
    Drive();
    Charge();
}

void PlayerMovementController::Drive() {
    rotation = IsPressed ? 0 : -lastRot;
    if (playerController->IsStatusEqualsTo(PlayerStatus::Play)) {
        body->SetAngularVelocity(kUp * (RotationSpeed * rotation));
        body->SetVelocity(transform().Forward() * (ForwardForce * movement));
    } else {
        movement = 0;
        rotation = 0;
        body->SetVelocity(kZero);
    }
}

void PlayerMovementController::Charge() {
    move = IsPressed;
    if (!IsPressed || childNr >= 3 || didShot) {
        ResetCharge();
    } else {
        shootCounter -= time::PhysicsStep();
        // The counter starts at 0, so the first light comes on the first held step. The next ones
        // follow after roughly 0.4 - 0.05 = 0.35 s, which puts the third near 0.7 s and the shell
        // near 0.8 s.
        if (shootCounter <= 0.05f) {
            SoundController::Instance()->PlayOnceWithPitch(Clips::timer, timerPitch);
            if (childNr < std::ssize(ShootTimeIndicators)) ShootTimeIndicators[childNr]->SetActive(true);
            shootCounter = timeInterval;
            ++childNr;
            if (childNr == 3) {
                didShot = true;
                StartRoutine(Shoot());
            }
        }
    }
    // Comes after the reset above, so that a reset started on the release step still sees the flag
    // and keeps its 0.2 s delay.
    if (!move && didShot) didShot = false;
}

// A reset already under way is not started again, so that the lights stay lit for their 0.2 s after a shot.
void PlayerMovementController::ResetCharge() {
    if (resetting_) return;
    resetting_ = true;
    StartRoutine(ResetChargeRoutine(didShot));
}

Routine PlayerMovementController::ResetChargeRoutine(bool afterShot) {
    if (afterShot) co_await Seconds(0.2f);
    shootCounter = 0;
    childNr = 0;
    if (ShootTimeIndicatorParent) {
        for (const Ref<Object>& light : ShootTimeIndicatorParent->Children()) light->SetActive(false);
    }
    resetting_ = false;
}

Routine PlayerMovementController::Shoot() {
    co_await Seconds(0.1f);
    if (namluShot) namluShot->SetBool("shot", true);
    SoundController::Instance()->PlayOnce(Clips::shoot, 0.5f);
    Object& bullet = scene().Instantiate(bulletPref, bulletSpawnPos->Position());
    Bullet& shot = *bullet.Get<Bullet>();
    shot.owner = playerController;
    PlayParticles(bullet);
    bullet.Destroy(shot.LifeTime);
    // Read after the wait, so the shell follows the tank's facing at that moment. Dropping y
    // before normalising keeps its speed at BounceForce even for a tilted tank.
    Vec3 forward = transform().Forward();
    forward.y = 0;
    bullet.Get<RigidBody>()->SetVelocity(Normalized(forward) * shot.BounceForce);
    co_await Seconds(0.1f);
    if (namluShot) namluShot->SetBool("shot", false);
}

}  // namespace kb::TankPixel
