/*
 * Plays the shove's sound at mainGameVolume / 2.5, read afresh for each push.
 */
#include "games/arena/Memory/PlayerPushTime1.h"

#include "core/GameSettings.h"

namespace kb::Memory {

void PlayerPushTime1::OnPushBegun() {
    anases->volume = GameSettings::Instance()->mainGameVolume / 2.5f;
    anases->PlayOneShot(itmeses);
}

}  // namespace kb::Memory
