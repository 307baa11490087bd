#pragma once

#include <vector>

#include "engine/base/EnumName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SingleInstance.h"
#include "games/common/MatchSound.h"

namespace kb::common {

// Plays a game's effects by their names in its Clips. Volumes are shares of the effect setting.
template <class Game>
class SoundController : public MatchSound, public SingleInstance<typename Game::SoundController> {
public:
    using Clips = typename Game::Clips;

    std::vector<AudioClip> clipsFX;  // In the order of Clips.

    void PlayOnce(Clips clip, float volume = 1) { PlayOnFreeSource(ClipOf(clip), EffectVolume() * volume); }
    void PlayOnce(Clips clip, float volume, float pitch) { PlayAtPitch(ClipOf(clip), EffectVolume() * volume, pitch); }

    const AudioClip& ClipOf(Clips clip) const { return clipsFX.at(static_cast<std::size_t>(clip)); }

protected:
    void OnWake() override {
        this->ClaimInstance();
        SetAudioSources();
    }
};

template <class Clips>
struct SoundTable {
    struct Effect {
        Clips clip;
        const char* sound;
    };

    std::vector<Effect> effects;     // Every member of Clips, with the name of a file in assets/sounds.
    std::vector<const char*> music;  // Names of files in assets/music.
    EffectVolumeIs effectVolumeIs = EffectVolumeIs::ReadAtEachPlay;
    int sourceCount = 12;
};

// Add it before anything that plays a sound when it starts.
template <class Game>
typename Game::SoundController& AddSoundController(Scene& scene, const SoundTable<typename Game::Clips>& table) {
    Object& object = scene.Add("SoundController");
    auto& sound = object.Add<typename Game::SoundController>();
    sound.audioSourcesParent = AddSoundSources(object, table.sourceCount);
    sound.MusicSource = object.AddChild("MusicSource").Add<AudioSource>({.volume = 0});
    sound.sourceFXLoop = object.AddChild("LoopSource").Add<AudioSource>();
    sound.effectVolumeIs = table.effectVolumeIs;
    sound.clipsFX.resize(table.effects.size());
    for (const auto& effect : table.effects) {
        sound.clipsFX.at(static_cast<std::size_t>(effect.clip)) =
            Sound(effect.sound, std::string(EnumName(effect.clip)));
    }
    for (const char* tune : table.music) sound.clipsMusic.push_back(Music(tune));
    return sound;
}

}  // namespace kb::common
