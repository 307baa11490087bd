#pragma once

#include <string>

#include "games/arena/ZuduvIriru/PlayerController.h"
#include "games/arena/ZuduvIriru/Types.h"
#include "games/arena/family/GameManager.h"

namespace kb::ZuduvIriru {

// The last one standing wins.
class GameManager : public arena::GameManager<Game> {
public:
    // The monsters hear it, and let the player go.
    static inline Event<Ref<PlayerController>> onPlayerEliminated;

    std::string GameName = "ZuduvIriru";

    void DeactivatePlayers() override;
    void ActivatePlayers(int nrPlayer) override;
    void EliminateThePlayer(Ref<PlayerController> player);

protected:
    void OnStart() override;
    void ActivatePlayer(PlayerController& player) override;

private:
    Routine DisableOnEliminate(Ref<Object> slot);
};

}  // namespace kb::ZuduvIriru
