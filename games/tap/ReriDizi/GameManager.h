/*
 * The race's manager: opens the family's DecideFor to the GUI controller and readies players its
 * own way.
 */
#pragma once

#include "games/tap/ReriDizi/Types.h"
#include "games/tap/family/GameManager.h"

namespace kb::ReriDizi {

class GameManager : public tap::GameManager<Game> {
public:
    using tap::GameManager<Game>::DecideFor;

protected:
    void ReadyPlayer(PlayerController& player) override;
};

}  // namespace kb::ReriDizi
