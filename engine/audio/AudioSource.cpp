/*
 * Plays sounds by the engine's clock, and gives them voices while there is an output. Begin lists
 * a sound; Advance waits for its file, moves its position and drops it at its end; MakeHeard
 * starts the voice and passes the source's settings on in each frame. IsPlaying looks at the list
 * alone, so a sound counts as playing even while its file is on its way.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "engine/audio/Output.h"
#include "engine/audio/Voice.h"
#include "engine/base/Time.h"
#include "engine/platform/Assets.h"
#include "engine/scene/LiveList.h"

namespace kb {
namespace {

const audio::SoundFile* FileIfHere(const std::string& path) {
    return assets::IsReady(path) ? &audio::SoundFile::Get(path) : nullptr;
}

}  // namespace

AudioClip Sound(std::string name, std::string label) {
    return {"sounds/" + name + ".ogg", label.empty() ? name : std::move(label)};
}

AudioClip Music(std::string name) {
    return {"music/" + name + ".ogg", name};
}

void AudioSource::Play() {
    for (Playing& playing : playing_) {
        if (!playing.isOneShot && playing.voice) playing.voice->Stop();
    }
    std::erase_if(playing_, [](const Playing& playing) { return !playing.isOneShot; });
    Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Begin(shot, true, volumeScale);
}

void AudioSource::Stop() {
    for (Playing& playing : playing_) {
        if (playing.voice) playing.voice->Stop();
    }
    playing_.clear();
}

bool AudioSource::IsPlaying() const {
    return !playing_.empty();
}

void AudioSource::OnEnable() {
    LiveList<AudioSource>::Join(*this);
    if (playOnWake) Play();
}

void AudioSource::OnDisable() {
    LiveList<AudioSource>::Leave(*this);
    Stop();
}

// Not IsLive: a component that wakes together with the source may already play on it.
void AudioSource::Begin(const AudioClip& sound, bool isOneShot, float volumeScale) {
    if (!sound || !IsEnabled() || !object().IsActive()) return;
    playing_.push_back({sound.path, FileIfHere(sound.path), isOneShot, volumeScale});
    audio::onPlayed.Raise(sound, volume * volumeScale);
}

void AudioSource::Advance(float seconds) {
    for (Playing& playing : playing_) {
        if (!playing.file && !(playing.file = FileIfHere(playing.path))) continue;
        MakeHeard(playing);
        // The first advance only starts the sound, since the time before it is not the sound's
        // own. MakeHeard reads isNew and so has to come first. At pitch 2, half a second moves the
        // position by 1.
        if (!std::exchange(playing.isNew, false)) playing.position += seconds * HeardPitch();
        // A loop of 2 seconds goes from 2.5 back to 0.5, so it never reaches the end at which
        // sounds are dropped.
        if (Loops(playing)) playing.position = std::fmod(playing.position, playing.file->Seconds());
    }
    // The device is a little behind the clock, so a voice is left to ring out.
    std::erase_if(playing_,
                  [](const Playing& playing) { return playing.file && playing.position >= playing.file->Seconds(); });
}

void AudioSource::MakeHeard(Playing& playing) const {
    const Ref<audio::Output> output = audio::Output::Current();
    // Start is given no position, so a late voice would lag behind the clock. A sound that began
    // without an output therefore stays silent, while a loop gets a voice once there is one.
    if (output && !playing.voice && (playing.isNew || Loops(playing))) playing.voice = output->Start(*playing.file);
    if (!playing.voice) return;
    playing.voice->gain = audio::Output::GainFor(*playing.file, volume * playing.volumeScale);
    playing.voice->pitch = HeardPitch();
    playing.voice->loop = Loops(playing);
}

void audio::Update() {
    // In unscaled time, so slow motion leaves sounds as they are.
    for (AudioSource* source : LiveList<AudioSource>::All()) source->Advance(time::UnscaledDelta());
    if (const Ref<Output> output = Output::Current()) output->Update();
}

}  // namespace kb
