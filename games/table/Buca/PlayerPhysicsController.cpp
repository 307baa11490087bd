/*
 * Turns a shot into force on the puck's body, waits for the puck to come to rest and reacts to
 * what it hits. Shoot pushes the body and starts ShootR, which moves the status from ReadyToShoot
 * to Moving; OnFrame then watches the speed, sets Waiting and raises the stop event. The status
 * and didTookShot together gate that event, so it is raised once for a shot and not for a puck
 * that is merely nudged.
 */
#include "games/table/Buca/PlayerPhysicsController.h"

#include "engine/base/Random.h"
#include "games/table/Buca/Obstacles.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/SoundController.h"
#include "games/table/family/Slingshot.h"

namespace kb::Buca {

void PlayerPhysicsController::OnWake() {
    body = object().Get<RigidBody>();
    playerController = object().Get<PlayerController>();
}

void PlayerPhysicsController::OnStart() {
    startPos = transform().Position();
    startRot = transform().Rotation();
}

void PlayerPhysicsController::Shoot(Vec3 direction, float magnitude, float shootForce) {
    // Covers a shot made before OnWake has found the body.
    if (!body) body = object().Get<RigidBody>();
    SoundController::Instance()->PlayOnce(Clips::throw_fx, 0.1f);
    body->AddForce(table::ShotForce(direction, magnitude, shootForce));
    playerController->didTookShot = true;
    StartRoutine(ShootR());
}

// The puck counts as moving a moment after the shot, so that it is not yet taken to be at rest.
Routine PlayerPhysicsController::ShootR() {
    if (!playerController->IsStatusEqualsTo(PlayerStatus::ReadyToShoot)) co_return;
    co_await Seconds(0.2f);
    // A puck that has dropped into a hole meanwhile stays there.
    if (playerController->IsStatusEqualsTo(PlayerStatus::ReadyToShoot)) {
        playerController->SetStatusTo(PlayerStatus::Moving);
    }
}

// Goes back to the pose recorded in OnStart; before that has run, the target would be the origin.
void PlayerPhysicsController::ResetPlayer() {
    transform().SetPosition(startPos);
    transform().SetRotation(startRot);
    playerController->SetStatusTo(PlayerStatus::Waiting);
}

void PlayerPhysicsController::OnFrame() {
    PlayerController& player = *playerController;
    // With the default limit, a speed of 0.2 still counts as moving and 0.19 does not. During the
    // first 0.2 seconds after a shot the status is still ReadyToShoot, so a puck that has not yet
    // gathered speed is not reported as stopped.
    if (IsPlayerMoving() || !player.didTookShot || !player.IsStatusEqualsTo(PlayerStatus::Moving)) return;
    player.SetStatusTo(PlayerStatus::Waiting);
    // Listeners see the status already at Waiting but didTookShot still true, since the flag is
    // cleared after the event.
    onPlayerStoppedAfterShooting.Raise(playerController);
    player.didTookShot = false;
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    const Vec3 point = collision.Point();
    // The effect plays at height 1 wherever the contact was.
    playerController->PlayCollisionPFX({point.x, 1, point.z});
    if (!collision.object) return;
    SoundController& sounds = *SoundController::Instance();

    if (const Ref<Wall> wall = collision.collider->object().Get<Wall>()) {
        if (wall->isKiller) {
            sounds.PlayOnce(Clips::hitKillerObstacle, 0.5f);
        } else {
            sounds.PlayOnce(Clips::bump, 0.5f, random::Float(0, 3));
        }
    }
    if (const Ref<PlayerPhysicsController> other = collision.object->Get<PlayerPhysicsController>()) {
        sounds.PlayOnce(Clips::collide_pucks, 0.5f, random::Float(0, 3));
        const Vec3 away = Normalized(other->transform().Position() - transform().Position());
        body->AddForce(-away * bounceForceFromPlayer);
        // The push grows with this puck's own speed: at speed 5 the other puck gets a force of 10,
        // while this one is thrown back by the fixed bounceForceFromPlayer.
        other->body->AddForce(away * Length(body->Velocity()) * 2.0f);
    }
}

}  // namespace kb::Buca
