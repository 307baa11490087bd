#pragma once

#include "games/arena/RuzivIvezad/Types.h"
#include "games/arena/family/PlayerController.h"

namespace kb::RuzivIvezad {

// A character with four step sounds of its own. Its state stays Start until the match takes its slot.
class PlayerController : public arena::PlayerController<Game> {
public:
    Clips stepClip = Clips::stepP1;
    Clips stepClip2 = Clips::stepP1;
    Clips stepClip3 = Clips::stepP1;
    Clips stepClip4 = Clips::stepP1;

    void SetStatusTo(PlayerStatus status) override;
    // One of the four steps, or now and then none.
    void PlayFootstep() override;

    void PlayRandomLoseClip();
    void StopWinAnim() { anim->SetBool("Win", false); }
    void PlayWinAnim() { anim->SetBool("Win", true); }

protected:
    void OnStart() override {}
};

}  // namespace kb::RuzivIvezad
