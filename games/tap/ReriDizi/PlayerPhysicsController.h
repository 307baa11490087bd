#pragma once

#include <string>

#include "engine/render/ParticleSystem.h"
#include "games/tap/ReriDizi/Types.h"

namespace kb::ReriDizi {

// What a boat meets, the finish line and the whale, and the water it stirs up.
class PlayerPhysicsController : public Component {
public:
    float backForce = 12.5f;  // How far the whale throws it.
    Vec3 spawnPosition = kZero;
    Ref<ParticleSystem> WaterPFX;
    Ref<ParticleSystem> CrashSplashPFX;

    void RespawnWithoutWait();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void Win();
    void MovePressed(bool performed, std::string name);
    Routine Crash(float whaleX);

    Ref<PlayerController> playerController_;
    bool isPlayed_ = false;  // A crash is running.
};

}  // namespace kb::ReriDizi
