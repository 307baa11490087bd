#pragma once

#include <string>

#include "games/arena/RuzivIvezad/PlayerController.h"
#include "games/arena/RuzivIvezad/Types.h"
#include "games/arena/family/GameManager.h"

namespace kb::RuzivIvezad {

// No lives and no eliminations: the first one into the bus wins.
class GameManager : public arena::GameManager<Game> {
public:
    std::string GameName = "Reveve Zazed";

    // For the one who has reached the bus. False when somebody has reached it first.
    bool DecideWinner(Ref<PlayerController> player) { return DecideFor(player); }

protected:
    void ActivatePlayer(PlayerController& player) override;
};

}  // namespace kb::RuzivIvezad
