#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/scene/ObjectPool.h"
#include "games/arena/RuzivIvezad/Types.h"

namespace kb::RuzivIvezad {

// Where a car came onto the road, and which way it drives.
struct SpawnRecord {
    SpawnDirection direction = SpawnDirection::up;
    Vec3 position;
};

// Drives along its lane while the match is played, stops behind the car ahead, flashes and honks at pedestrians, and
// goes back to its pool at the end of the road or when it touches another car.
class Car : public Component {
public:
    static constexpr float kRayHeight = 1.5f;
    static constexpr float kObstacleReach = 10;
    static constexpr float kHornReach = 8;
    static constexpr float kFlashReach = 20;
    static constexpr float kBrakeReach = 10;
    static constexpr float kPedestrianRadius = 2;

    float speed = 0;      // Its cruising speed.
    float moveSpeed = 0;  // In this physics step.
    Ref<RigidBody> body;
    bool didHitEndPoint = false;
    Ref<ObjectPool> pool;
    SpawnRecord spawnPoint;
    Ref<Object> FrontLights;  // Its last child.
    bool isCrashed = false;   // The lights are flashing.
    bool brakedOnce = false;  // The brakes have squealed within the last second.

    // It has hit somebody, and halts for a moment.
    void Crashed();
    // To where its record says, turned round for a lane that runs the other way.
    void SetVariables();
    void MoveForward(float speed);
    void CarHorn();

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Routine LightRoutine();
    Routine BrakeRoutine();
    Routine CrashRoutine();
    // A horn, unless its last one is still sounding; a flash honks regardless.
    void Honk(bool always = false);
    void LeaveTheRoad();

    Ref<AudioSource> horn_;  // Where its last horn sounded.
};

// Sounds its siren once, when it first comes out of its pool.
class CarPolice : public Component {
protected:
    void OnStart() override;
};

// Makes a police car's light pulse.
class PoliceCarLight : public Component {
public:
    Ref<PointLight> target;  // Its own when not set.
    float interval = 0;      // A delay, drawn when it starts.

protected:
    void OnStart() override;
};

}  // namespace kb::RuzivIvezad
