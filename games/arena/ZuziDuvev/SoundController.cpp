/*
 * Runs the shared start-up, then starts the music at random.
 */
#include "games/arena/ZuziDuvev/SoundController.h"

namespace kb::ZuziDuvev {

void SoundController::OnStart() {
    arena::SoundController<Game>::OnStart();
    PlayRandomMusic(1);
}

}  // namespace kb::ZuziDuvev
