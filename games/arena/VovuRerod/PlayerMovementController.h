#pragma once

#include "games/arena/VovuRerod/Types.h"
#include "games/arena/family/PlayerFootsteps.h"
#include "games/arena/family/PlayerMovementController.h"

namespace kb::VovuRerod {

// Steers in Play and in Carry, and leaves prints in the snow while the character moves.
class PlayerMovementController : public arena::PlayerMovementController<Game> {
public:
    Ref<arena::PlayerFootsteps> footsteps;

    void Move() override;

protected:
    bool MayMoveIn(PlayerStatus status) const override {
        return status == PlayerStatus::Play || status == PlayerStatus::Carry;
    }
};

}  // namespace kb::VovuRerod
