#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "games/tap/Virazoru/Types.h"

namespace kb::Virazoru {

// Fires the tank's bullets, and blows the tank apart.
class PlayerPhysicsController : public Component {
public:
    Template bulletPref;
    Ref<Object> bulletSpawnPosition;  // The muzzle.
    Ref<ParticleSystem> muzzleExplosionPFXParent;
    float ballForce = 50;

    Ref<Object> meshBase;  // Holds the tank's model.
    Template TankMeshPref;
    Vec3 initialMeshPos = kZero;    // Local.
    Vec3 initialMeshEuler = kZero;  // In the world.
    float explosionForce = 150;
    float explosionRadius = 10;
    std::vector<Ref<RigidBody>> bodies;  // The pieces, which get colliders once they fly.
    Ref<Collider> hull;                  // What the ball meets; it gives way to the pieces.
    bool didExplode = false;

    void Shoot();
    void Explode(Vec3 position);
    // Takes the model out and makes a fresh one.
    void RemakeTank(float scale);

protected:
    void OnStart() override;

private:
    Routine AddCollisionAndDestroy();
};

}  // namespace kb::Virazoru
