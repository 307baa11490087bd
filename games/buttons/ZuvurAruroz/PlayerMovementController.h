#pragma once

#include <vector>

#include "core/GameCanvasButton.h"
#include "engine/render/ParticleSystem.h"
#include "games/buttons/ZuvurAruroz/Types.h"
#include "games/buttons/family/PlayerMovementController.h"

namespace kb::ZuvurAruroz {

class TeleportPoints;

// A ship spins on the spot while its quarter is free. A press stops the spin and sets it driving straight ahead, and
// turns the next spin the other way; a release while driving stops it dead and gives it one push along its heading.
// A ship that leaves the screen comes back on the opposite side.
class PlayerMovementController : public buttons::PlayerMovementController<Game> {
public:
    float RotationSpeed = 10;  // Radians a second.
    float ForwardSpeed = 10;   // Times the frame's duration, the speed of a driving ship.
    float ForwardForce = 10;   // The push on release, spread over one physics step.
    float MaxVel = 50;         // A ship at this speed or faster drives no faster.
    float MinVel = 5;
    Ref<TeleportPoints> points;
    int rotationDirection = 1;
    Ref<Object> thrusterParent;
    std::vector<Ref<ParticleSystem>> thrusterParticles;
    bool performed = false;  // Driving.
    float movement = 0;      // 1 while driving.
    float rotation = 0;      // 1 while spinning.
    bool isplayed = false;   // Whether the last press started the hum.
    bool _isPressing = false;
    bool teleporting = false;
    Ref<GameCanvasButtonOpen> gameCanvasButton;

    void PlayerMove(bool isPressing) override;
    void Move();
    void Teleport();
    void ActivateThrusters();
    void DeActivateThrusters();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace kb::ZuvurAruroz
