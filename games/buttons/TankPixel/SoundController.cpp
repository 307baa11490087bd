/*
 * Copies both volumes from the settings at scene start and hands pitched clips and the music loop
 * to the base class.
 */
#include "games/buttons/TankPixel/SoundController.h"

#include "core/GameSettings.h"
#include "engine/base/Log.h"

namespace kb::TankPixel {

void SoundController::OnStart() {
    // Both volumes are set before the base OnStart, so whatever it starts already finds them
    // filled.
    globalVolume = GameSettings::Instance()->mainMusicVolume;
    globalSfxVolume = GameSettings::Instance()->mainGameVolume;
    buttons::SoundController<Game>::OnStart();
}

void SoundController::PlayOnceWithPitch(Clips clip, float pitch) {
    PlayAtPitch(ClipOf(clip), globalSfxVolume / 10, pitch);
}

void SoundController::PlayMusicLoop(bool play, int clip, float fadeTime) {
    log::Info("{}", globalVolume);
    buttons::SoundController<Game>::PlayMusicLoop(play, clip, fadeTime);
    if (play) log::Info("{} {}", play, globalVolume);
}

}  // namespace kb::TankPixel
