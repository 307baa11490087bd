#pragma once

#include <vector>

#include "games/arena/ZuduvIriru/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::ZuduvIriru {

// Takes the effect setting when it starts, and then the music.
class SoundController : public arena::SoundController<Game> {
public:
    using arena::SoundController<Game>::PlayOnce;

    // An important sound is also laid over whatever the first source is playing, so it is never dropped.
    void PlayOnce(Clips clip, float volume, bool important);
    // With a chance of `probability` in 101, one of the clips from the first of `clips` to the last, both included.
    // Every source of the pool is set to its volume, so the groans drown nothing out.
    void PlayOnceMaybeRandom(const std::vector<Clips>& clips, float volume, float probability);

protected:
    void OnWake() override { ClaimInstance(); }
    void OnStart() override;
};

}  // namespace kb::ZuduvIriru
