/*
 * Starts a coroutine in each frame while the manager's EfektSil is set and teksefer is not. Each
 * one waits 0.01 s and plays one of two bangs at random.
 */
#include "games/buttons/Rerazadir/FireworksSound.h"

#include "engine/base/Random.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/SoundController.h"

namespace kb::Rerazadir {

void FireworksSound::OnFrame() {
    if (GameManager::Instance()->EfektSil && !teksefer) StartRoutine(havaifisek());
}

Routine FireworksSound::havaifisek() {
    co_await Seconds(0.01f);
    SoundController::Instance()->PlayOnce(random::Int(0, 2) == 0 ? Clips::fireworks1 : Clips::fireworks2, 1);
}

}  // namespace kb::Rerazadir
