/*
 * Keeps the volume setting read at the start and gives it to the loop source at each PlayLoop
 * call.
 */
#include "games/buttons/ZuvurAruroz/SoundController.h"

#include "core/GameSettings.h"

namespace kb::ZuvurAruroz {

void SoundController::OnStart() {
    globalVolume = GameSettings::Instance()->mainGameVolume;
    buttons::SoundController<Game>::OnStart();
}

void SoundController::PlayLoop(bool play, float /*volume*/) {
    sourceFXLoop->volume = globalVolume;
    MatchSound::PlayLoop(play);
}

}  // namespace kb::ZuvurAruroz
