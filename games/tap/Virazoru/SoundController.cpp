/*
 * Sets volumes to zero, so the sources play on unheard.
 */
#include "games/tap/Virazoru/SoundController.h"

namespace kb::Virazoru {

void SoundController::StopTrafficSound() {
    for (const Ref<AudioSource>& source : sources) source->volume = 0;
}

}  // namespace kb::Virazoru
