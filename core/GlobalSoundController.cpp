/*
 * Plays the shared effects through the pool's free sources, scaled by the game volume.
 */
#include "core/GlobalSoundController.h"

#include "core/GameSettings.h"

namespace kb {

void GlobalSoundController::OnWake() {
    ClaimInstance();
    SoundPool::OnWake();
}

void GlobalSoundController::PlayOnce(GlobalClips clip, float volume) {
    // Needs a living GameSettings, and throws if `clipsFX` has no entry for the clip.
    PlayOnFreeSource(clipsFX.at(static_cast<int>(clip)), GameSettings::Instance()->mainGameVolume * volume);
}

void PlaySharedClick() {
    if (const auto sounds = GlobalSoundController::Instance())
        sounds->PlayOnce(GlobalClips::continueBTN_PausePanel, 0.25f);
}

}  // namespace kb
