/*
 * Turns a held or released button into flight. PlayerMove only records the wish, in `value` and
 * `performed`; Move acts on it in each physics step, wrapping the position, pushing up or down and
 * setting the sideways speed. Both the match and the player must be in Play for that, and a hit
 * noted by the physics controller overrides the button.
 */
#include "games/buttons/Rerazadir/PlayerMovementController.h"

#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/SoundController.h"

namespace kb::Rerazadir {

void PlayerMovementController::OnStart() {
    playerController = object().Get<PlayerController>();
    direction = flyDirection == FlyDirection::Right ? 1 : -1;
    // The nose points along -x, so a helicopter bound for +x is turned half round.
    if (flyDirection == FlyDirection::Right) {
        const Vec3 euler = transform().Euler();
        transform().SetEuler({euler.x, 180, euler.z});
    }
    // The clone serves only as a position, whose x Move reads when wrapping, so it need not be
    // seen.
    if (PlayerClone) PlayerClone->SetActive(false);
    body = object().Get<RigidBody>();
}

void PlayerMovementController::PlayerMove(bool isPressing) {
    playerController->ShowPress(isPressing);
    // A press during a pause is still shown, but it changes neither the flight nor the status.
    if (GameManager::Instance()->IsStatusEqualsTo(GameStatus::Pause)) return;
    performed = isPressing;
    if (playerController->IsStatusEqualsTo(PlayerStatus::Start) && isPressing) {
        playerController->SetStatusTo(PlayerStatus::Play);
        body->isKinematic = false;
    }
    value = isPressing ? 1 : -1;
}

bool PlayerMovementController::IsPlaying() const {
    return GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play) &&
           playerController->IsStatusEqualsTo(PlayerStatus::Play);
}

void PlayerMovementController::Move() {
    const PlayerPhysicsController& physics = *playerController->pPhysics;
    // A hit helicopter behaves as if released, however the button is held, until Respawn clears
    // gotHit.
    if (physics.gotHit) value = -1;
    if (isEngineWorks == 0 && value == 1) {
        playerController->SetStatusTo(PlayerStatus::Play);
        isEngineWorks = 1;
    }
    if (playerController->IsStatusEqualsTo(PlayerStatus::Start)) {
        Turn(tween::Rotate(transform(), ToEuler(physics.startRot), 1));
    }

    if (!IsPlaying()) {
        value = 0;
        body->Stop();
        return;
    }

    Vec3 at = transform().Position();
    // Only the threshold ahead counts. With that of the left-bound at -18 and PlayerClone at 18, a
    // helicopter at -18.1 goes on from 18 at the same height.
    const bool wraps = (direction == -1 && at.x <= ClonePoints[1]->Position().x) ||
                       (direction == 1 && at.x >= ClonePoints[0]->Position().x);
    if (wraps) {
        at.x = PlayerClone->Position().x;
        transform().SetPosition(at);
    }

    if (IsPlaying()) {
        const float rising = body->Velocity().y;
        if (value == 1 && rising < MaxVelocity) {
            body->AddForce(kUp * UpForceFactor);
        } else if (value != 1 && rising > MinVelocity) {
            // A `value` of -1 makes this a downward push, 10 * -1 = -10 with the defaults; 0 adds
            // nothing.
            body->AddForce(kUp * (DownForceFactor * value));
        }
        const float heading = flyDirection == FlyDirection::Right ? 180.0f : 0.0f;
        if (value == 1) {
            Turn(tween::LocalRotate(transform(), {0, heading, -45}, 3));
        } else {
            Turn(tween::LocalRotate(transform(), {0, heading, 45}, 4));
        }
    }
    // Set anew in each step, so a bump cannot change the sideways speed for long, while y is left
    // to the forces. Flying left gives 20 * (-1 * 1) = -20, and before the first climb the factor
    // 0 holds it in place.
    body->SetVelocity({ForwardForceFactor * static_cast<float>(direction * isEngineWorks), body->Velocity().y, 0});
}

// Of the tweens that turn it, the newest shows, so the older ones are let go.
void PlayerMovementController::Turn(Tween tween) {
    turning_.Kill();
    turning_ = tween;
}

void PlayerMovementController::OnFrame() {
    if (performed && !playerController->pPhysics->gotHit) {
        SoundController& sounds = *SoundController::Instance();
        StartRoutine(sounds.PlayLoop(Clips::pat, 0.1f, flyFXPicth));
    }
}

}  // namespace kb::Rerazadir
