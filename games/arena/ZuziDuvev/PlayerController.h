/*
 * Adds this game's own footstep sound to the shared arena character.
 */
#pragma once

#include "games/arena/ZuziDuvev/Types.h"
#include "games/arena/family/PlayerController.h"

namespace kb::ZuziDuvev {

class PlayerController : public arena::PlayerController<Game> {
public:
    void PlayFootstep() override;
};

}  // namespace kb::ZuziDuvev
