/*
 * Starts the music and adds two ways to play a clip: with extra weight, or by chance from a run of
 * clips.
 */
#include "games/arena/ZuduvIriru/SoundController.h"

#include "engine/base/Random.h"

namespace kb::ZuduvIriru {

void SoundController::OnStart() {
    SetAudioSources();
    arena::SoundController<Game>::OnStart();
    PlayRandomMusic(1);
}

void SoundController::PlayOnce(Clips clip, float volume, bool important) {
    PlayOnce(clip, volume);
    // An important clip sounds a second time through the first source, on top of the normal one.
    if (important && !sources.empty()) sources.front()->PlayOneShot(ClipOf(clip));
}

void SoundController::PlayOnceMaybeRandom(const std::vector<Clips>& clips, float volume, float probability) {
    // The draw is from 0 to 100, so a probability of 20 lets 20 of 101 values through.
    if (clips.empty() || random::Int(0, 101) >= probability) return;
    for (const Ref<AudioSource>& source : sources) source->volume = EffectVolume() * volume;
    const int first = static_cast<int>(clips.front());
    const int last = static_cast<int>(clips.back());
    // Draws between the first and last enum values and ignores the entries between, so the list
    // must be an unbroken ascending run.
    const auto clip = static_cast<Clips>(random::Int(first, last + 1));
    if (const Ref<AudioSource> source = FreeSource()) source->PlayOneShot(ClipOf(clip));
}

}  // namespace kb::ZuduvIriru
