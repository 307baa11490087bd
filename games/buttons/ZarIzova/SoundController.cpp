#include "games/buttons/ZarIzova/SoundController.h"

#include "core/GameSettings.h"
#include "engine/base/Random.h"

namespace kb::ZarIzova {

void SoundController::PlayOnceRandomPitch(Clips clip, float volume) {
    PlayOnce(clip, volume, random::Float(1, 3));
}

void SoundController::PlayLoopIncreasePitch(AudioSource& source, bool play, float step, float volume) {
    // No upper bound here: the source is heard at 3 at most.
    source.pitch = play ? source.pitch + step : 1;
    source.volume = GameSettings::Instance()->mainGameVolume * volume;
}

}  // namespace kb::ZarIzova
