#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "games/table/Buca/Types.h"

namespace kb::Buca {

struct PuckPhysicsSettings {
    float stopVelocity = 0.2f;  // Below this a shot puck has come to rest.
    float bounceForceFromPlayer = 300;
};

// The puck's body: the shot, the stop and what happens when it meets something.
class PlayerPhysicsController : public ComponentWith<PuckPhysicsSettings> {
public:
    static inline Event<Ref<PlayerController>> onPlayerStoppedAfterShooting;

    Ref<RigidBody> body;
    Ref<PlayerController> playerController;
    Vec3 startPos = kZero;
    Quat startRot{1, 0, 0, 0};
    bool isInHole = false;
    bool isInFinalHole = false;  // The hole it last entered was the last level's.

    void Shoot(Vec3 direction, float magnitude, float shootForce);
    void ResetPlayer();
    bool IsPlayerMoving() const { return Length(body->Velocity()) >= stopVelocity; }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine ShootR();
};

}  // namespace kb::Buca
