#pragma once

#include "engine/physics/Collider.h"
#include "games/buttons/TankPixel/Types.h"

namespace kb::TankPixel {

class PlayerController;

// A shell that glances off walls at 45 degrees, blows up crates and other shells, and costs a tank a life.
class Bullet : public Component {
public:
    float BounceForce = 10;  // Its speed.
    float LifeTime = 4;
    Ref<PlayerController> owner;
    Template ExplosionPref;  // For a shell or a crate that it meets.
    Template ownBullet;      // Left where a shell touches its own tank.
    Ref<RigidBody> body;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    // Which way a shell leaves a wall that it touched at `point`, whose normal there is `normal`.
    static Vec3 BounceDirection(Vec3 bullet, Vec3 point, Vec3 normal);

protected:
    void OnWake() override { body = object().Get<RigidBody>(); }
    void OnEnable() override;
    void OnStart() override;

private:
    void Bounce(const Collision& collision);
    void Explode();
    Routine Burst(Object& explosion);
};

// On the effect left by a shell that touched its own tank.
class BulletPoofSound : public Component {
protected:
    void OnStart() override;
};

// A block that a shell blows up.
class Crate : public Component {
public:
    void Explode(const Template& explosion);

private:
    Routine Burst(Object& explosion);
    bool exploded_ = false;
};

}  // namespace kb::TankPixel
