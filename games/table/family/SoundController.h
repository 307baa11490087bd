/*
 * Plays table-game clips through the inherited PlayOnce, at a given or a random pitch, or with the
 * whole `sources` pool taken to zero volume just before the call.
 */
#pragma once

#include "engine/base/Random.h"
#include "games/common/SoundController.h"

namespace kb::table {

template <class Game>
class SoundController : public common::SoundController<Game> {
public:
    using Clips = typename Game::Clips;

    void PlayOnceWPitch(Clips clip, float volume, float pitch) { this->PlayOnce(clip, volume, pitch); }
    // The pitch is drawn anew at each call, between 0 and 3, so repeats of one clip differ.
    void PlayOnceRandomPitch(Clips clip, float volume) { this->PlayOnce(clip, volume, random::Float(0, 3)); }

    // Afterwards every source of the pool stands at the effect setting and at `defPitch`.
    void PlayOnceMuteOthers(Clips clip, float volume) {
        for (const Ref<AudioSource>& source : this->sources) source->volume = 0;
        this->PlayOnce(clip, volume);
        for (const Ref<AudioSource>& source : this->sources) {
            source->volume = this->EffectVolume();
            source->pitch = this->defPitch;
        }
    }
};

}  // namespace kb::table
