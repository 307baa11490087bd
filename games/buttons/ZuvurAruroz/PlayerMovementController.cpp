/*
 * Drives a ship from one button. PlayerMove turns presses and releases into the flags performed
 * and movement and the sign of the next spin; OnFrame applies them to the body, and OnPhysicsStep
 * carries the ship round the screen's edges. Outside play, presses are ignored and the physics
 * step clears spin and movement.
 */
#include "games/buttons/ZuvurAruroz/PlayerMovementController.h"

#include "engine/base/Time.h"
#include "games/buttons/ZuvurAruroz/GameManager.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"
#include "games/buttons/ZuvurAruroz/TeleportPoints.h"

namespace kb::ZuvurAruroz {
namespace {

bool IsPlaying() {
    return GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play);
}

// Once the match is decided the winner is the only ship left, and it drifts on through its celebration.
bool IsCelebrating() {
    return GameManager::Instance()->IsStatusEqualsTo(GameStatus::End);
}

}  // namespace

void PlayerMovementController::OnStart() {
    playerController = object().Get<PlayerController>();
    points = scene().Find<TeleportPoints>();
    thrusterParticles.clear();
    if (thrusterParent) thrusterParticles = thrusterParent->GetAllInChildren<ParticleSystem>(true);
    if (playerController->buttonLight) {
        if (const Ref<Object> corner = playerController->buttonLight->Parent()) {
            // Takes the first button of this kind under the light's parent; the link stays null if
            // there is none, hence the check in PlayerMove.
            for (const Ref<Object>& child : corner->Children()) {
                if ((gameCanvasButton = child->Get<GameCanvasButtonOpen>())) break;
            }
        }
    }
}

void PlayerMovementController::PlayerMove(bool isPressing) {
    if (!IsPlaying()) return;
    playerController->ToggleButtonLight(isPressing);
    if (gameCanvasButton) gameCanvasButton->ToggleSpeed(isPressing);
    // Flipped on the press alone: 1 becomes -1, the release leaves it, and the spin that follows
    // goes the other way.
    if (isPressing) rotationDirection = -rotationDirection;
    _isPressing = isPressing;
    if (isPressing) {
        performed = true;
        SoundController& sound = *SoundController::Instance();
        // Presses alternate: the first starts the hum with a jump sound, the second stops it, the
        // third starts it again.
        sound.PlayLoop(!isplayed, 0.05f);
        if (isplayed) {
            isplayed = false;
        } else {
            sound.PlayOnce(Clips::speedJump, 0.05f);
            isplayed = true;
        }
    } else if (!performed) {
        performed = true;
    } else {
        performed = false;
        // Stopped first, so that the drift comes from the push alone and not from the push on top
        // of the driving speed.
        body->Stop();
        body->AddForce(transform().Forward() * ForwardForce, ForceMode::Force);
    }
    movement = performed ? 1 : 0;
}

void PlayerMovementController::OnFrame() {
    if (IsPlaying()) Move();
}

void PlayerMovementController::Move() {
    rotation = performed ? 0 : 1;
    body->SetAngularVelocity(kZero);
    body->SetAngularVelocity(kUp * (RotationSpeed * static_cast<float>(rotationDirection) * rotation));
    if (movement == 1) {
        ActivateThrusters();
    } else {
        DeActivateThrusters();
    }
    // The velocity is replaced, not added to, so below MaxVel drag cannot wear a driving ship
    // down.
    if (Length(body->Velocity()) < MaxVel && movement == 1) {
        body->SetVelocity(transform().Forward() * (ForwardSpeed * time::Delta()));
    }
}

void PlayerMovementController::OnPhysicsStep() {
    if (IsPlaying()) return Teleport();
    movement = 0;
    rotation = 0;
    // Only the spin is cleared; the linear velocity stays, so a ship drifts on after play.
    body->SetAngularVelocity(kZero);
    // The screen wrap goes on for it, or it would drift out of sight for good.
    if (IsCelebrating()) Teleport();
}

// With RIGHT at 20 and a scale of 1, a ship wraps at 21 and lands on LEFT at -20, short of the
// left limit of -21, so the next step does not send it back. One edge is handled per call: past a
// corner, x wraps first and z on the next step.
void PlayerMovementController::Teleport() {
    if (!points) return;
    teleporting = true;
    const Vec3 p = transform().Position();
    const Vec3 s = transform().LocalScale();
    if (p.x >= points->RIGHT->Position().x + s.x) {
        transform().SetPosition({points->LEFT->Position().x, p.y, p.z});
    } else if (p.x <= points->LEFT->Position().x - s.x) {
        transform().SetPosition({points->RIGHT->Position().x, p.y, p.z});
    } else if (p.z >= points->TOP->Position().z + s.z) {
        transform().SetPosition({p.x, p.y, points->BOTTOM->Position().z});
    } else if (p.z <= points->BOTTOM->Position().z - s.z) {
        transform().SetPosition({p.x, p.y, points->TOP->Position().z});
    }
    teleporting = false;
}

void PlayerMovementController::ActivateThrusters() {
    for (const Ref<ParticleSystem>& thruster : thrusterParticles) thruster->Play();
}

void PlayerMovementController::DeActivateThrusters() {
    for (const Ref<ParticleSystem>& thruster : thrusterParticles) thruster->Stop();
}

}  // namespace kb::ZuvurAruroz
