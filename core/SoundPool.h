#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace kb {

// The base of every sound controller: a fixed number of sources for effects, which bounds how many sound at once.
class SoundPool : public Component {
public:
    Ref<Object> audioSourcesParent;  // When it is not set, the controller's first child.
    std::vector<Ref<AudioSource>> sources;

    // The first that is not playing; empty when all are busy.
    Ref<AudioSource> FreeSource() const;

protected:
    // Subclasses that override it call it, or SetAudioSources.
    void OnWake() override { SetAudioSources(); }
    void SetAudioSources();

    // On the first free source. The effect is dropped when there is none.
    void PlayOnFreeSource(const AudioClip& clip, float volume);
    static void PlayOn(AudioSource& source, const AudioClip& clip, float volume);
};

// Adds the child that holds a pool's sources, each on a child of its own.
Object& AddSoundSources(Object& controller, int count);

}  // namespace kb
