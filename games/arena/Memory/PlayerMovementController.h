#pragma once

#include "games/arena/Memory/Types.h"
#include "games/arena/family/PlayerMovementController.h"

namespace kb::Memory {

// Reads its joystick itself, on reversed world axes, and gathers speed while the stick is held.
class PlayerMovementController : public arena::PlayerMovementController<Game> {
public:
    float minSpeed = 2;
    float maxSpeed = 10;
    float speedIncrement = 0.1f;  // At each physics step.

    void Move() override;

protected:
    // A falling player is still steered, until its object goes.
    bool MayMoveIn(PlayerStatus status) const override { return status != PlayerStatus::Stun; }
};

}  // namespace kb::Memory
