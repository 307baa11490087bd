#pragma once

#include "engine/scene/Scene.h"
#include "games/table/Connect/Types.h"
#include "games/table/family/PlayerController.h"

namespace kb::Connect {

// A seat at the board. Its `index` is the `type` of the pucks it drops.
class PlayerController : public table::PlayerController<Game> {
public:
    Template puckPref;
};

}  // namespace kb::Connect
