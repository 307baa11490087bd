/*
 * Drives a chair through its shot by way of the player's status. Shoot pushes the body and starts
 * ShootR, which turns ReadyToShoot into Moving. From then on OnFrame watches the speed and a
 * countdown, and reports stages as they are crossed. When the chair is slow enough or its time is
 * up, EndTurn passes the turn on and plays the result, and the status becomes Stopped. The
 * collision and trigger handlers add sounds and effects, some of them just while the chair is
 * Moving.
 */
#include "games/table/Sliders/PlayerPhysicsController.h"

#include "core/Wall.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "games/table/Sliders/Course.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/GameManager.h"
#include "games/table/Sliders/PlayerController.h"
#include "games/table/Sliders/SoundController.h"
#include "games/table/family/Slingshot.h"

namespace kb::Sliders {
namespace {

constexpr float kSpin = 50;  // Per unit of the shot's magnitude.

SoundController& Sounds() {
    return *SoundController::Instance();
}

// These are the names that AddChair in Scene.cpp gives the four seats. A chair renamed there would
// no longer be heard when hit.
bool IsChair(const Object& object) {
    return object.name == "P1Player" || object.name == "P2Player" || object.name == "P3Player" ||
           object.name == "P4Player";
}

// Which of the number effects a zone's value plays: 25, 50 and 75 each their own, 100 the same as 75.
int NumberEffectFor(int value) {
    // The result indexes the three effects listed in Scene.cpp: 25 gives 0, 50 gives 1, 75 gives
    // 2. Without its special case 100 would give 3, past the end. Zero would give -1, so EndTurn
    // calls this for positive values alone.
    return value == 100 ? 2 : value / 25 - 1;
}

}  // namespace

void PlayerPhysicsController::OnWake() {
    body = object().Get<RigidBody>();
    playerController = object().Get<PlayerController>();
}

void PlayerPhysicsController::OnStart() {
    startPos = transform().Position();
    startRot = transform().Rotation();
    shootCounter = shootCountConstant;
}

void PlayerPhysicsController::Shoot(Vec3 direction, float magnitude, float shootForce) {
    if (!body) body = object().Get<RigidBody>();
    Sounds().PlayOnce(Clips::throw_fx, 0.1f);
    Sounds().PlayOnce(Clips::roll, 0.5f, playerController->roolSFXPitch);
    // Acceleration mode leaves the body's mass out of it, so changing the mass doesn't change how
    // far a pull sends the chair.
    body->AddForce(table::ShotForce(direction, magnitude, shootForce), ForceMode::Acceleration);
    body->AddTorque(transform().Up() * kSpin * magnitude, ForceMode::Acceleration);
    if (playerController->anim) playerController->anim->SetBool("Shoot", true);
    StartRoutine(ShootR());
}

Routine PlayerPhysicsController::ShootR() {
    if (!playerController->IsStatusEqualsTo(PlayerStatus::ReadyToShoot)) co_return;
    // A force just added doesn't show as speed until physics steps, and OnFrame ends the turn of a
    // Moving chair that is slower than stopVelocity. Moving is therefore set after a wait, not at
    // once in Shoot.
    co_await Seconds(0);
    playerController->SetStatusTo(PlayerStatus::Moving);
}

void PlayerPhysicsController::ResetPlayer() {
    if (GameManager::Instance()->resetTime) return;
    // Kinematic keeps the chair at its start until one of the MyTurn calls frees it.
    body->isKinematic = true;
    transform().SetPosition(startPos);
    transform().SetRotation(startRot);
    playerController->SetStatusTo(PlayerStatus::Waiting);
}

int PlayerPhysicsController::FindWhereItStopped() const {
    const Vec3 up = transform().Up();
    // The mask takes in every layer because the target's discs lie on kIgnoreCastsLayer. On bare
    // carpet the ray meets a collider without a Target, and the result is 0.
    const std::optional<Hit> hit = physics::Raycast({transform().Position() + up * 2.0f, -up}, 20, ~LayerMask{0});
    if (!hit) return 0;
    const Ref<Target> target = hit->collider->object().Get<Target>();
    return target ? target->value : 0;
}

// The stop detection, while the chair is Moving.
void PlayerPhysicsController::OnFrame() {
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Moving)) return;
    if (IsPlayerMoving()) {
        shootCounter -= time::Delta();
        // The countdown runs only while the chair moves. With the default of 4 seconds, a chair
        // still sliding after about 3.95 is stopped by force.
        if (shootCounter <= 0.05f) {
            body->SetVelocity(kZero);
            // EndTurn runs while the status is still Moving; Stopped comes after it and keeps
            // later frames from ending the turn twice.
            EndTurn();
            playerController->SetStatusTo(PlayerStatus::Stopped);
            shootCounter = shootCountConstant;
            return;
        }
        WatchStage();
    }
    // The status is read again because WatchStage may have raised an event, and its listeners run
    // before this line.
    if (playerController->IsStatusEqualsTo(PlayerStatus::Moving) && !IsPlayerMoving()) {
        log::Info("nextgirdi");
        EndTurn();
        if (playerController) {
            playerController->SetStatusTo(PlayerStatus::Stopped);
            shootCounter = shootCountConstant;
        }
    }
}

void PlayerPhysicsController::WatchStage() {
    const Vec3 up = transform().Up();
    // This ray uses the default mask, so it passes through the target's discs and finds the floor
    // below. On the ramp it meets a box without a StagePlane, and the last stage stands.
    const std::optional<Hit> hit = physics::Raycast({transform().Position() + up * 0.2f, -up}, 10);
    if (!hit) return;
    const Ref<StagePlane> stage = hit->collider->object().Get<StagePlane>();
    if (!stage || stage->stageNr == prevStage) return;
    // Remembering the stage makes the event go out once per crossing and not on each frame. The
    // value isn't cleared between shots: a chair that ended on stage 2 raises 0 when it next
    // slides from the start.
    prevStage = stage->stageNr;
    onStageChange.Raise(stage->stageNr);
}

void PlayerPhysicsController::EndTurn() {
    GameManager& manager = *GameManager::Instance();
    // Once the game is over the turn isn't passed on, but the sound and the effect below still
    // play.
    if (!GUIController::CameraGameOver) {
        manager.NextTurn();
        log::Info("nextIndex {}", manager.nextIndex);
        log::Info("maxroundcount {}", manager.maxRoundCount);
        log::Info("totalplayer {}", manager.TotalPlayerCount);
        log::Info("crruntround {}", manager.currentRound);
    }
    const int value = FindWhereItStopped();
    if (value <= 0) {
        Sounds().PlayOnce(Clips::aww, 0.25f);
    } else {
        Sounds().PlayOnce(Clips::cheer2, 0.25f);
        manager.PlayConfettiFX(NumberEffectFor(value), playerController);
    }
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    const Object& other = collision.collider->object();
    const Vec3 point = collision.Point();
    // When two chairs meet, both get this call. Testing for Moving lets the sliding one make the
    // sound and keeps the one it struck quiet.
    const bool moving = playerController->IsStatusEqualsTo(PlayerStatus::Moving);
    if (other.Get<Wall>()) {
        Sounds().PlayOnce(Clips::bump, 0.25f);
        playerController->PlayHitPFXAtPosition(point + kUp * 0.5f);
    }
    // With no speed left, a Moving chair counts as stopped in OnFrame, so a fall ends the turn
    // without waiting for the countdown.
    if (other.Get<FallPlane>()) body->SetVelocity(kZero);
    if (other.Get<StagePlane>() && moving) {
        Sounds().PlayOnce(Clips::chair_touch, 0.25f);
        playerController->PlayHitPFXAtPosition(point);
    }
    if (other.Get<Cone>()) {
        Sounds().PlayOnce(Clips::cone_touch, 0.25f);
        playerController->PlayHitPFXAtPosition(point);
    }
    if (collision.object && IsChair(*collision.object) && moving) {
        Sounds().PlayOnce(Clips::chair_touch, 0.25f);
        playerController->PlayHitPFXAtPosition(point);
    }
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    // A chair knocked off the course during someone else's turn isn't Moving, so it drops without
    // a scream.
    if (other.object().Get<FallPlane>() && playerController->IsStatusEqualsTo(PlayerStatus::Moving)) {
        Sounds().PlayOnce(Clips::scream, 0.5f);
    }
    // The name must match the trigger that AddRamp puts over the crest. AddRamp also sets the two
    // confetti objects used here.
    if (other.object().name == "Rampas") {
        GameManager& manager = *GameManager::Instance();
        manager.ConfetiRampa->SetActive(true);
        manager.ConfetiRampa2->SetActive(true);
        Sounds().PlayOnce(Clips::ucus, 0.2f);
        StartRoutine(KonfetiKaldir());
    }
}

Routine PlayerPhysicsController::KonfetiKaldir() {
    co_await Seconds(3);
    GameManager& manager = *GameManager::Instance();
    // AddRamp makes the confetti to play on waking, so it has to be switched off before it can be
    // set off by switching it on.
    manager.ConfetiRampa->SetActive(false);
    manager.ConfetiRampa2->SetActive(false);
}

}  // namespace kb::Sliders
