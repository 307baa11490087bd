#pragma once

#include "core/GameSettings.h"
#include "engine/base/Random.h"
#include "games/common/SoundController.h"

namespace kb::arena {

// Adds a source for footsteps, which overlap instead of using up the pool. It starts no music by itself.
template <class Game>
class SoundController : public common::SoundController<Game> {
public:
    Ref<AudioSource> footFx;
    float highestFootPitch = 1.5f;

    void PlayOnceFoot(typename Game::Clips clip, float volume) {
        footFx->pitch = random::Float(1, highestFootPitch);
        SoundPool::PlayOn(*footFx, this->ClipOf(clip), FootVolume() * volume);
    }

protected:
    virtual float FootVolume() const { return this->EffectVolume(); }
};

template <class Game>
typename Game::SoundController& AddSoundController(Scene& scene,
                                                   const common::SoundTable<typename Game::Clips>& table) {
    auto& sound = common::AddSoundController<Game>(scene, table);
    sound.footFx = sound.object().AddChild("FootSource").template Add<AudioSource>();
    return sound;
}

}  // namespace kb::arena
