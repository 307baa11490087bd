#pragma once

#include "games/arena/Memory/Types.h"
#include "games/arena/family/PlayerController.h"

namespace kb::Memory {

// Its state is set by the manager, the countdown and the fall, never by itself.
class PlayerController : public arena::PlayerController<Game> {
public:
    Clips stepClip = Clips::stepP1;
    Ref<Object> scoreParent;  // The seat's corner, shown while it plays.

    void ResetAnims();
    void PlayWinClip();
    void PlayLoseClip();
    void PlayFootstep() override;

protected:
    void OnStart() override {}
};

}  // namespace kb::Memory
