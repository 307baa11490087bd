#pragma once

#include "games/buttons/Pong/Types.h"

namespace kb::Pong {

// What the paddle meets: the ball, which it sends back, and the corners, which stop it.
class PlayerPhysicsController : public Component {
public:
    Vec3 spawnPosition = kZero;
    float ballForce = 50;

    void RespawnWithoutWait();
    void Respawn() { RespawnWithoutWait(); }

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnWake() override;
    void OnStart() override { spawnPosition = transform().Position(); }

private:
    Ref<PlayerController> playerController_;
};

}  // namespace kb::Pong
