#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "games/table/Sliders/Types.h"

namespace kb::Sliders {

struct ChairPhysicsSettings {
    float stopVelocity = 0.2f;     // Below this a moving chair has stopped.
    float shootCountConstant = 4;  // Seconds: the longest slide.
};

// The chair's body from its release to its stop: the shot, the slide, the zone it stops on and what it runs into.
class PlayerPhysicsController : public ComponentWith<ChairPhysicsSettings> {
public:
    // A moving chair has passed onto another stage of the course.
    static inline Event<int> onStageChange;

    Ref<RigidBody> body;
    Ref<PlayerController> playerController;
    Vec3 startPos = kZero;
    Quat startRot = kNoRotation;
    float shootCounter = 0;  // Seconds left of the slide.
    int prevStage = -1;

    void Shoot(Vec3 direction, float magnitude, float shootForce);
    // Back to where it stood when the scene started, kinematic and Waiting; nothing before the first round is over.
    void ResetPlayer();
    // The value of the zone under the chair, or 0.
    int FindWhereItStopped() const;
    bool IsPlayerMoving() const { return Length(body->Velocity()) >= stopVelocity; }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine ShootR();
    Routine KonfetiKaldir();
    void WatchStage();
    void EndTurn();
};

// The chair's shooting state, which clears the animator's "Shoot" when it is left.
class Shooting : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const StateInfo&) override { animator.SetBool("Shoot", false); }
};

}  // namespace kb::Sliders
