#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/buttons/Pong/Types.h"

namespace kb::Pong {

class Wall;

struct BallSettings {
    float force = 100;  // Of a launch or a deflection.
    float maxVelocity = 25;
    float exgAngle = -15;  // A deflection turns up to this many degrees either way.
    float speedUpAmount = 25;
    float speedUpApplyTimeConstant = 5;
    float scaleAmount = 2;  // A size-down divides the scale by it.
    float sizeDownApplyTimeConstant = 4;
    float sizeDownApplayTimeCounter = 0;
};

// Flies at a constant speed, a little faster after every paddle, and turns a little at whatever it meets.
class Ball : public ComponentWith<BallSettings> {
public:
    static inline Event<> OnSpeedUpgradeTaken;
    static inline Event<> OnSizeUpgradeTaken;

    bool speedUpTaken = false;
    float speedUpApplayTimeCounter = 0;
    bool sizeDownTaken = false;
    float defScaleX = 1;

    Ref<Object> fireTrail;  // Shown while the speed-up lasts.
    MaterialPtr ballMaterial;
    Ref<RigidBody> body;
    Ref<Object> table;  // A launch turns from its forward axis.

    Ref<Object> dustGO;
    Ref<Object> playerDustGO;
    Ref<Object> playerDustGO2;
    Ref<ParticleSystem> dustPFX;
    Ref<ParticleSystem> playerDustPFX;
    Ref<ParticleSystem> playerDustPFX2;

    void ShootRandom();
    void Shoot(Vec3 dir) { Shoot(dir, force); }
    void Shoot(Vec3 dir, float shotForce);
    void SpeedUpgadeTaken();
    void SizeUpgadeTaken();
    void GameUnPaused() { ShootRandom(); }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void HitGoal(const Collision& collision, Wall& goal);

    float baseVelocity_ = 25;
    int stillSteps_ = 0;  // In play, in a row.
};

// The angle of a launch for k, which is drawn from -15 up to 14.
float LaunchAngle(int k);

}  // namespace kb::Pong
