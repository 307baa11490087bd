#pragma once

#include "games/arena/VezazAde/Types.h"
#include "games/arena/family/PlayerMovementController.h"

namespace kb::VezazAde {

// Walks while the match plays and the player is not stunned, leaving prints and, now and then, a step sound.
class PlayerMovementController : public arena::PlayerMovementController<Game> {
public:
    Ref<PlayerFootsteps1> footsteps;
    float stepTimeCounter = 0;  // Seconds of walking since the last step sound.
    float stepTimeConstant = 0.3f;

    void Move() override;

protected:
    bool MayMoveIn(PlayerStatus status) const override { return status != PlayerStatus::Stun; }

private:
    // One of the player's four, or, one time in five, none.
    void PlayStep() const;
};

}  // namespace kb::VezazAde
