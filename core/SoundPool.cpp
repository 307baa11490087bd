/*
 * Plays effects on a fixed set of sources, gathered from the children of one object; a source can
 * be taken again once it stops playing.
 */
#include "core/SoundPool.h"

namespace kb {

Ref<AudioSource> SoundPool::FreeSource() const {
    for (const Ref<AudioSource>& source : sources) {
        if (!source->IsPlaying()) return source;
    }
    return {};
}

void SoundPool::SetAudioSources() {
    // Child 0 is the one AddSoundSources makes, as long as the controller had no child before it.
    if (!audioSourcesParent) audioSourcesParent = object().Child(0);
    // Clearing first lets this run again without listing a source twice.
    sources.clear();
    for (const Ref<Object>& child : audioSourcesParent->Children()) sources.push_back(child->Get<AudioSource>());
}

void SoundPool::PlayOnFreeSource(const AudioClip& clip, float volume) {
    if (const Ref<AudioSource> source = FreeSource()) PlayOn(*source, clip, volume);
}

void SoundPool::PlayOn(AudioSource& source, const AudioClip& clip, float volume) {
    source.volume = volume;
    source.clip = clip;
    source.PlayOneShot(clip);
}

Object& AddSoundSources(Object& controller, int count) {
    Object& parent = controller.AddChild("Sources");
    for (int i = 0; i < count; ++i) parent.AddChild("Source").Add<AudioSource>();
    return parent;
}

}  // namespace kb
