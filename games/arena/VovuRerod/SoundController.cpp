/*
 * Picks the music after the family's own start has run, and reads the footstep volume afresh at
 * each call.
 */
#include "games/arena/VovuRerod/SoundController.h"

#include "core/GameSettings.h"

namespace kb::VovuRerod {

void SoundController::OnStart() {
    arena::SoundController<Game>::OnStart();
    PlayRandomMusic(1);
}

float SoundController::FootVolume() const {
    return GameSettings::Instance()->mainGameVolume;
}

}  // namespace kb::VovuRerod
