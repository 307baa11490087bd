#pragma once

#include "engine/physics/Collider.h"
#include "games/buttons/TankPixel/Types.h"

namespace kb::TankPixel {

class PlayerController;

// A tank's hits, its explosion and its way back to one of its two spawn points, and its bumps.
class PlayerPhysicsController : public Component {
public:
    Ref<Object> SpawnPosition;
    Ref<Object> SpawnPosition2;
    bool SpawnOther = false;  // The next respawn is at the second point.
    Quat StartRot = kNoRotation;
    float backForce = 20;
    Template ExplosionPref;
    Ref<Object> MetalPoof;  // Shown for a moment where two tanks bump.
    bool gotHit = false;

    Ref<RigidBody> body;
    Ref<Object> meshBody;  // The tank's first child: what is seen of it.
    Ref<BoxCollider> col;
    Ref<PlayerController> playerController;

    // A tank with no lives left loses nothing more.
    void GetHit(bool didShotHimself);
    void Respawn() { StartRoutine(RespawnRoutine()); }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnWake() override { LookUpParts(); }
    void OnStart() override;

private:
    void LookUpParts();
    Routine ExplosionRoutine();
    Routine RespawnRoutine();
    Routine ShowPoof();
};

}  // namespace kb::TankPixel
