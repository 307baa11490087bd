#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "games/arena/ZuziDuvev/Types.h"

namespace kb::ZuziDuvev {

// A giant snowball that rolls about the rink. It wears down as it goes, and bursts on an obstacle or once it is small.
class SnowBall : public Component {
public:
    std::vector<Ref<ParticleSystem>> pss;  // The burst's effects.
    Ref<ParticleSystem> dustCloud;
    Ref<ObjectPool> pool;
    Tween t;                        // Its growth as it is spawned.
    float ballLifeTime = 5;         // Between two shrinks.
    float ballLifeTimeCounter = 0;  // Kept when the ball goes back to the pool.
    Ref<RigidBody> body;
    float dircetionChangeForce = 100;  // Of the nudge that two balls give each other.

    static constexpr float kShrink = 0.9f;
    static constexpr float kSmallest = 3.5f;  // Across; a ball this small bursts.

    void ExplodeIt(Vec3 point) { StartRoutine(Explode(point)); }
    Routine Explode(Vec3 point);
    Routine DustPlay(Vec3 point);
    void TogglePFX(bool play, Vec3 point);

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Routine MeltAway();
};

}  // namespace kb::ZuziDuvev
