#pragma once

#include <vector>

#include "engine/physics/Collider.h"

// What stands on the roof, and how each thing answers a car. Nothing but a tyre or the catcher reacts outside play.
namespace kb::ZarIzova {

// Bounces a car back, in any state.
class Tire : public Component {
public:
    float bounceForce = 100;

protected:
    void OnCollisionEnter(const Collision& collision) override;
};

// A sign on hinges: a car shakes it, sets it loose and breaks one hinge at random.
class RoofSign : public Component {
public:
    std::vector<Ref<Object>> hinges;
    Ref<RigidBody> body;

protected:
    void OnStart() override { body = object().Get<RigidBody>(); }
    void OnCollisionEnter(const Collision& collision) override { Touched(*collision.object); }
    void OnTriggerEnter(Collider& other) override { Touched(other.BodyObject()); }

private:
    void Touched(Object& other);
};

// One hinge of a sign: a car breaks it, and the part it held swings or falls free.
class RoofSignHinge : public Component {
public:
    Ref<Hinge> hinge;

protected:
    void OnStart() override { hinge = object().Get<Hinge>(); }
    void OnCollisionEnter(const Collision& collision) override { Touched(*collision.object); }
    void OnTriggerEnter(Collider& other) override { Touched(other.BodyObject()); }

private:
    void Touched(Object& other);
};

// The tank on its stand: a car blows it off.
class WaterTower : public Component {
public:
    Ref<RigidBody> body;

protected:
    void OnStart() override { body = object().Get<RigidBody>(); }
    void OnCollisionEnter(const Collision& collision) override;
};

// Marks the stand, which does not ring the tank.
class WaterTowerStand : public Component {};

// A loose sheet of metal that a car sends flying.
class Throwable : public Component {
public:
    float blowForce = 50;
    Ref<RigidBody> body;

protected:
    void OnStart() override { body = object().Get<RigidBody>(); }
    void OnCollisionEnter(const Collision& collision) override { Touched(*collision.object, 2000); }
    void OnTriggerEnter(Collider& other) override { Touched(other.BodyObject(), blowForce * 40); }

private:
    void Touched(Object& other, float force);
};

// A stack that crumbles one piece at a time while a car leans on it.
class MultiPartFall : public Component {
public:
    std::vector<Ref<Object>> parts;
    Ref<RigidBody> body;

protected:
    void OnStart() override { body = object().Get<RigidBody>(); }
    void OnCollisionStay(const Collision& collision) override;
};

// Below the roof: whatever falls onto it, but a car, is gone.
class FallingObjectChecker : public Component {
protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

// A brick on the parapet, which a car knocks off. It has a body of its own.
class Brick : public Component {
public:
    // Hit by a car: straight up.
    void KnockUp();
    // Entered by a car at `car`: away from it and up.
    void KnockAway(const Collider& trigger, Vec3 car);

private:
    RigidBody& Loosen();
};

}  // namespace kb::ZarIzova
