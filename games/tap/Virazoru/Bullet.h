#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "games/tap/Virazoru/Tower.h"

namespace kb::Virazoru {

// Flies straight, bounces off walls a few times, and is gone when it meets the ball, a turret or another bullet.
class Bullet : public Component {
public:
    static constexpr int kMostBounces = 4;

    Ref<RigidBody> body;
    Ref<ParticleSystem> coloredTail;
    int bounceCount = 0;
    Ref<Tower> tower;  // The last one touched.

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnWake() override { body = object().Get<RigidBody>(); }

private:
    void Remove();

    bool isRemoved_ = false;
};

}  // namespace kb::Virazoru
