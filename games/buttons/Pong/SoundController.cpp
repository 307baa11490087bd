/*
 * Draws a new pitch from 0 to 3 for each PlayOnce call.
 */
#include "games/buttons/Pong/SoundController.h"

#include "engine/base/Random.h"

namespace kb::Pong {

void SoundController::PlayRandomPitch(Clips clip, float volume) {
    PlayOnce(clip, volume, random::Float(0, 3));
}

}  // namespace kb::Pong
