/*
 * Drives pooled cars along their lanes and hands them back. While the match is in play, each
 * physics step picks moveSpeed from a ray ahead, may start the flash and brake routines for a
 * pedestrian, moves the body and may honk. Whoever takes a car from the pool must fill spawnPoint
 * before SetVariables, and set pool, through which LeaveTheRoad returns the object. The routines
 * share isCrashed and brakedOnce with MoveForward, which starts neither again while its flag is
 * set.
 */
#include "games/arena/RuzivIvezad/Car.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/arena/RuzivIvezad/GameManager.h"
#include "games/arena/RuzivIvezad/SoundController.h"

namespace kb::RuzivIvezad {
namespace {

SoundController& Sounds() {
    return *SoundController::Instance();
}

// A car's body, or a part of it such as its bumper.
bool IsCar(const Object& object) {
    if (object.Has<Car>()) return true;
    // The bumper is a child with its own collider but no Car, so the parent is asked as well.
    const Ref<Object> parent = object.Parent();
    return parent && parent->Has<Car>();
}

}  // namespace

void Car::OnStart() {
    body = object().Get<RigidBody>();
    if (object().ChildCount() > 0) FrontLights = object().Child(object().ChildCount() - 1);
}

void Car::SetVariables() {
    transform().SetPosition(spawnPoint.position);
    if (spawnPoint.direction == SpawnDirection::down) transform().RotateLocal({0, 180, 0});
}

void Car::OnPhysicsStep() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    MoveForward(speed);
    CarHorn();
}

void Car::MoveForward(float cruise) {
    if (didHitEndPoint) return;
    const Vec3 position = transform().Position();
    const Vec3 forward = transform().Forward();
    const std::optional<Hit> ahead = physics::Raycast({position + kUp * kRayHeight, forward}, kObstacleReach, kCarMask);
    if (!ahead) {
        moveSpeed = cruise;
    } else if (ahead->object != object()) {
        // A hit on the car's own object changes nothing: moveSpeed keeps the value of the step
        // before.
        moveSpeed = 0;
    }
    if (physics::SphereCast({position, forward}, kPedestrianRadius, kFlashReach, kPlayerMask) && !isCrashed) {
        StartRoutine(LightRoutine());
        // Looked at only when a flash begins: a pedestrian 15 ahead gets the lights, one 8 ahead
        // the brakes too. Neither cast alters moveSpeed.
        if (physics::SphereCast({position, forward}, kPedestrianRadius, kBrakeReach, kPlayerMask) && !brakedOnce) {
            StartRoutine(BrakeRoutine());
        }
    }
    body->MovePosition(position + forward * time::Delta() * moveSpeed);
}

void Car::CarHorn() {
    const Vec3 from = transform().Position() + kUp * kRayHeight;
    if (physics::Raycast({from, transform().Forward()}, kHornReach, kCarOrPlayerMask)) Honk();
}

// Something in front keeps a car honking, but one horn at a time: a new one waits until the last has died away, so a
// queue of cars is a few horns and not a wall of them.
void Car::Honk(bool always) {
    // The source must still hold a horn clip, so one that now plays something else does not keep
    // the next horn back.
    const bool sounding =
        horn_ && horn_->IsPlaying() && (horn_->clip.label == "carHorn" || horn_->clip.label == "carhorn2");
    if (sounding && !always) return;
    const Clips clip = random::Int(0, 2) == 0 ? Clips::carhorn2 : Clips::carHorn;
    if (Ref<AudioSource> source = Sounds().PlayOnceTraffic(clip, 0.1f)) horn_ = source;
}

Routine Car::LightRoutine() {
    // Held for 0.15 + 0.3 + 0.1 = 0.55 s, in which MoveForward starts no second flash.
    isCrashed = true;
    FrontLights->SetActive(true);
    Honk(true);
    co_await Seconds(0.15f);
    FrontLights->SetActive(false);
    co_await Seconds(0.3f);
    FrontLights->SetActive(true);
    Honk(true);
    co_await Seconds(0.1f);
    FrontLights->SetActive(false);
    isCrashed = false;
}

Routine Car::BrakeRoutine() {
    brakedOnce = true;
    Sounds().PlayOnce(Clips::brakes, 0.05f);
    co_await Seconds(1);
    brakedOnce = false;
}

void Car::Crashed() {
    moveSpeed = 0;
    StartRoutine(CrashRoutine());
}

Routine Car::CrashRoutine() {
    co_await Seconds(3);
    moveSpeed = speed;
}

void Car::OnTriggerEnter(Collider& other) {
    if (other.object().Has<EndPoint>()) {
        // Stops MoveForward until CreateCars clears it for the car's next trip.
        didHitEndPoint = true;
        LeaveTheRoad();
    } else if (IsCar(other.object())) {
        // Two cars pass through each other's bodies, so each feels the other with its bumper.
        LeaveTheRoad();
    }
}

void Car::OnCollisionEnter(const Collision& collision) {
    if (collision.object->Has<Car>()) LeaveTheRoad();
}

void Car::LeaveTheRoad() {
    if (pool) pool->Release(object());
}

void CarPolice::OnStart() {
    SoundController::Instance()->PlayOnceTraffic(Clips::policeHorn, 0.01f);
}

void PoliceCarLight::OnStart() {
    interval = random::Float(0, 0.1f);
    if (!target) target = object().Get<PointLight>();
    Sequence pulse;
    // The delay is part of the loop, so a pass lasts 0.4 to 0.5 s.
    pulse.AppendInterval(interval)
        .Append(tween::Intensity(*target, 0, 0.2f))
        .Append(tween::Intensity(*target, 40, 0.2f));
    pulse.SetLoops(kForever, LoopType::Yoyo).SetEase(Ease::Linear);
}

}  // namespace kb::RuzivIvezad
