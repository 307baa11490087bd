#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "games/arena/RuzivIvezad/Types.h"
#include "games/arena/family/PlayerPhysicsController.h"

namespace kb::RuzivIvezad {

class Bus;
class Car;

// A character that a car knocks out until it starts again, and that wins by reaching the bus.
class PlayerPhysicsController : public arena::PlayerPhysicsController<Game> {
public:
    static constexpr float kLift = 1.5f;  // Above its start, while knocked out.

    Event<std::string> onCarHit;  // With the player object's name.

    Ref<ParticleSystem> crashFX;
    Ref<ParticleSystem> deathCloudPFX;
    Ref<Object> deathPFXFollowTarget;  // Where the cloud goes off.
    Ref<Object> spawnObject;           // The slot's start point.
    Ref<Bus> bus;
    Vec3 busStartPosition;
    Ref<Object> busStartPositionObject;  // Where the bus waits.
    Ref<Object> cam;
    Vec3 defCamPosition;

    void RespawnWithoutWait() override;
    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override;

    void DeathRoutine(Car& car, const Collision& other);
    void Respawn() { StartRoutine(RespawnRoutine()); }
    void Win(Ref<Object> door, Ref<Object> buss) { StartRoutine(WinRoutine(door, buss)); }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnStart() override;

private:
    Routine RespawnRoutine();
    Routine WinRoutine(Ref<Object> door, Ref<Object> buss);
    void BringTheBus(Vec3 to);
    bool IsInPlay() const;
};

}  // namespace kb::RuzivIvezad
