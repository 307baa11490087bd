/*
 * Plays the foot clip at a volume of 0.035 through the game's sound controller whenever
 * PlayFootstep is called.
 */
#include "games/arena/ZuziDuvev/PlayerController.h"

#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/PlayerPhysicsController.h"
#include "games/arena/ZuziDuvev/SoundController.h"

namespace kb::ZuziDuvev {

void PlayerController::PlayFootstep() {
    SoundController::Instance()->PlayOnceFoot(Clips::foot, 0.035f);
}

}  // namespace kb::ZuziDuvev
