#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "games/tap/Virazoru/Types.h"

namespace kb::Virazoru {

// The bomb. Bullets and the bouncing walls push it about; it goes off on a field or a tank, and that player is out.
class Ball : public Component {
public:
    float bounceForce = 200;  // Away from a bullet.
    Ref<RigidBody> body;
    Ref<ParticleSystem> explosionParent;
    Ref<Object> PatlamaEfckt;
    Ref<Animator> anim;  // The bool "patlama" makes it flash.
    bool didExplode = false;

    void Explode(Ref<PlayerController> owner);

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnWake() override { body = object().Get<RigidBody>(); }
    void OnPhysicsStep() override;

private:
    void PushAwayFrom(Vec3 position, float force);
    Routine ExplosionRoutine(Ref<PlayerController> owner);
};

}  // namespace kb::Virazoru
