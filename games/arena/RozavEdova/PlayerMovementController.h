#pragma once

#include "games/arena/RozavEdova/Types.h"
#include "games/arena/family/PlayerMovementController.h"

namespace kb::RozavEdova {

// Walks with empty arms and with a chick in them.
class PlayerMovementController : public arena::PlayerMovementController<Game> {
protected:
    bool MayMoveIn(PlayerStatus status) const override {
        return status == PlayerStatus::Play || status == PlayerStatus::Carry;
    }
};

}  // namespace kb::RozavEdova
