#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "games/tap/Virazoru/Tower.h"
#include "games/tap/Virazoru/Types.h"
#include "games/tap/family/PlayerMovementController.h"

namespace kb::Virazoru {

// The turret sweeps back and forth by itself; a press fires, and then it reloads.
class PlayerMovementController : public tap::PlayerMovementController<Game> {
public:
    // Raised by every press and release, with the sender's ClassName.
    static inline Event<bool, std::string> onShootPressed;

    Ref<Tower> towerParent;
    float rotationPeriod = 2;  // Of each half of the sweep.
    float cheerRotationDirection = 1;
    float shootTimeConstant = 3;  // The reload.
    float shootTimeCounter = 0;
    bool didShot = false;  // The reload is running.
    Sequence rotationSeq;

    // "Virazoru.Player1Movement"
    std::string ClassName() const;
    void PlayerMove(bool pressed) override;
    // Starts the sweep again from where the turret points, whatever the new status is.
    void PlayerStateChanged(Ref<PlayerController> player);

protected:
    void OnEnable() override;
    void OnStart() override { shootTimeCounter = shootTimeConstant; }
    void OnPhysicsStep() override;

private:
    void RotMoveSeq(bool play);
};

}  // namespace kb::Virazoru
