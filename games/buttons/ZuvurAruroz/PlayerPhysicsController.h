#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "games/buttons/ZuvurAruroz/Types.h"

namespace kb::ZuvurAruroz {

// A ship's clashes, the hits that blow it up, and its way back to its spawn point.
class PlayerPhysicsController : public Component {
public:
    Template ExplosionPref;
    Ref<ParticleSystem> clashSmoke;  // Goes to where two ships meet.
    float backForce = 20;
    Quat StartRot = kNoRotation;  // How the ship comes back.
    bool gotHit = false;          // Until the life that a hit costs has been counted.

    Ref<PlayerController> playerController;
    Ref<RigidBody> body;
    Ref<BoxCollider> col;
    Ref<Object> meshBody;  // The ship's first child: what is seen of it.

    void GetHit();
    void Respawn() { StartRoutine(RespawnRoutine()); }
    void ResetVariables();
    static void PlayOrStopFX(bool play, Object& explosion) { PlayParticles(explosion, play); }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnStart() override;

private:
    Routine ExplodeItself();
    Routine RespawnRoutine();
};

}  // namespace kb::ZuvurAruroz
