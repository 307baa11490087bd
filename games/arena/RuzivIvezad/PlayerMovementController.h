#pragma once

#include "games/arena/RuzivIvezad/Types.h"
#include "games/arena/family/PlayerMovementController.h"

namespace kb::RuzivIvezad {

// A push freezes the character completely: it neither walks nor turns, and keeps the push's speed.
class PlayerMovementController : public arena::PlayerMovementController<Game> {
public:
    static constexpr float kWalkingSpeed = 7;

    ActionContext contex;  // What PlayerMove last heard.

    void PlayerMove(ActionContext context) {
        contex = context;
        Steering::PlayerMove(context);
    }
    void Move() override;
    // For the winner, who is walked into the bus: it has stood still since it won, and walks, steps and all, until
    // StopMovement.
    void WalkTowards(Vec3 point) { direction = Flat(point - transform().Position()); }
    void StopMovement();
};

}  // namespace kb::RuzivIvezad
