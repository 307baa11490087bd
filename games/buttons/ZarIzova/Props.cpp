/*
 * Lets cars wreck the props on the roof and clears away what drops. Signs, tanks, sheets and
 * stacks check that the match is in play, then that a car touched them, before SetLoose hands
 * their body to gravity and a force, a lost piece or a shake follows. Bricks work the other way
 * round: the car's physics calls KnockUp or KnockAway, and both go through Loosen.
 */
#include "games/buttons/ZarIzova/Props.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "games/buttons/ZarIzova/GameManager.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/SoundController.h"

namespace kb::ZarIzova {
namespace {

bool InPlay() {
    return GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play);
}

bool IsCar(const Object& object) {
    return object.Has<PlayerController>();
}

SoundController& Sounds() {
    return *SoundController::Instance();
}

void SetLoose(RigidBody& body) {
    body.useGravity = true;
    body.isKinematic = false;
}

void Shake(Transform& prop) {
    tween::ShakePosition(prop, 0.1f, {.strength = Vec3(0.5f), .vibrato = 5, .randomness = 90});
}

// An entry destroyed earlier stays in the list, and a draw that lands on it takes nothing.
Ref<Object> AnyOf(const std::vector<Ref<Object>>& list) {
    if (list.empty()) return {};
    // Int leaves out its upper bound: with two entries it draws 0 or 1.
    return list[random::Int(0, static_cast<int>(list.size()))];
}

}  // namespace

void Tire::OnCollisionEnter(const Collision& collision) {
    const Ref<PlayerController> car = collision.object->Get<PlayerController>();
    if (!car) return;
    Sounds().PlayOnce(Clips::hit, 0.015f);
    Vec3 away = car->transform().Position() - collision.Point();
    // Flattened, so the bounce does not lift the car.
    away.y = 0;
    car->object().Get<RigidBody>()->AddForce(Normalized(away) * bounceForce, ForceMode::Impulse);
}

void RoofSign::Touched(Object& other) {
    if (!InPlay()) return;
    // Any touch during play makes the sound; the damage below needs a car.
    Sounds().PlayOnce(Clips::metalLow, 0.01f);
    if (!IsCar(other)) return;
    if (!body) body = object().Get<RigidBody>();
    SetLoose(*body);
    Shake(transform());
    // Takes the whole board along with its joint, whereas RoofSignHinge removes the joint and
    // leaves the board.
    if (const Ref<Object> hinge = AnyOf(hinges)) hinge->Destroy();
}

void RoofSignHinge::Touched(Object& other) {
    if (!InPlay() || !IsCar(other)) return;
    Sounds().PlayOnce(Clips::metalHigh);
    if (hinge) hinge->Remove();
}

void WaterTower::OnCollisionEnter(const Collision& collision) {
    // The tank's box overlaps its stand, which would otherwise set off the sound.
    if (!InPlay() || collision.object->Has<WaterTowerStand>()) return;
    Sounds().PlayOnce(Clips::depo, 0.1f);
    if (!IsCar(*collision.object)) return;
    SetLoose(*body);
    body->AddExplosionForce(2000, collision.object->Position(), 5);
}

void Throwable::Touched(Object& other, float force) {
    if (!InPlay()) return;
    if (!IsCar(other)) return Sounds().PlayOnceRandomPitch(Clips::metalLow, 0.01f);
    Sounds().PlayOnceRandomPitch(Clips::metalHigh, 0.1f);
    SetLoose(*body);
    body->AddExplosionForce(force, other.Position(), 5);
}

void MultiPartFall::OnCollisionStay(const Collision& collision) {
    if (!InPlay() || !IsCar(*collision.object)) return;
    SetLoose(*body);
    Shake(transform());
    if (const Ref<Object> part = AnyOf(parts)) {
        body->AddForce(Normalized(transform().Position() - collision.object->Position()) * 500.0f);
        part->Destroy(3);
    }
}

void FallingObjectChecker::OnCollisionEnter(const Collision& collision) {
    // A falling car is left to its own physics, which bring it back or put it out.
    if (!IsCar(*collision.object)) collision.object->Destroy();
}

void FallingObjectChecker::OnTriggerEnter(Collider& other) {
    if (!IsCar(other.BodyObject())) other.BodyObject().Destroy();
}

RigidBody& Brick::Loosen() {
    Sounds().PlayOnce(Clips::brick, 0.15f);
    RigidBody& body = *object().Get<RigidBody>();
    body.useGravity = true;
    body.AddTorque({-200, 0, -200}, ForceMode::Impulse);
    object().Destroy(2);
    return body;
}

void Brick::KnockUp() {
    Loosen().AddForce({0, 6.25f, 0}, ForceMode::Impulse);
}

void Brick::KnockAway(const Collider& trigger, Vec3 car) {
    // Points from the brick towards the car, so the factor of -10 drives it away; upwards it gets
    // 12.5, twice KnockUp's push.
    const Vec3 n = Normalized(trigger.ClosestPoint(car) - transform().Position());
    Loosen().AddForce(n * -10.0f + Vec3{0, 12.5f, 0}, ForceMode::Impulse);
}

}  // namespace kb::ZarIzova
