#pragma once

#include "games/arena/ZuduvIriru/Types.h"
#include "games/arena/family/PlayerMovementController.h"

namespace kb::ZuduvIriru {

class PlayerMovementController : public arena::PlayerMovementController<Game> {
public:
    bool startedMoving = false;  // Since the character first moved.

    void Move() override;
    // Leans the character on into whatever it has bumped, so it does not stick to it. The point is not needed.
    void ReverseMovement(Vec3 point);
};

}  // namespace kb::ZuduvIriru
