#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "games/buttons/TankPixel/Types.h"
#include "games/buttons/family/PlayerMovementController.h"

namespace kb::TankPixel {

// The tank's drive and gun. Up, the button lets the tank spin on the spot, each time the other way; held, it drives
// straight and charges a shot, which fires at the third light.
class PlayerMovementController : public buttons::PlayerMovementController<Game> {
public:
    bool IsPressed = false;
    float movement = 0;  // Drive: 0 or 1.
    float rotation = 0;  // The turn: -1, 0 or +1.
    float lastRot = 1;   // The last turn that a press interrupted.
    float RotationSpeed = 10;
    float ForwardForce = 10;

    Ref<Object> ShootTimeIndicatorParent;
    std::vector<Ref<Object>> ShootTimeIndicators;  // Its first three children, taken when the tank starts.
    int childNr = 0;                               // Lights lit so far.
    float shootCounter = 0;                        // To the next light.
    float timeInterval = 0.4f;
    float timerPitch = 1;
    bool didShot = false;  // During this press.
    bool move = false;     // The button, as the last physics step saw it.

    Template bulletPref;
    Ref<Object> bulletSpawnPos;  // The muzzle.
    Ref<Animator> namluShot;     // The barrel's recoil, while "shot" is set.

    void PlayerMove(bool isPressed) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Drive();
    void Charge();
    void ResetCharge();
    Routine ResetChargeRoutine(bool afterShot);
    Routine Shoot();

    bool resetting_ = false;
};

}  // namespace kb::TankPixel
