#pragma once

#include <string>

#include "games/arena/VovuRerod/PlayerController.h"
#include "games/arena/VovuRerod/Types.h"
#include "games/arena/family/GameManager.h"

namespace kb::VovuRerod {

// The last one standing wins. The match stays in Play after that: the winner may walk about, but makes no more balls.
class GameManager : public arena::GameManager<Game> {
public:
    static inline Event<Ref<PlayerController>> onPlayerEliminated;
    // Every snowball hears it, and melts.
    static inline Event<> onGamePaused;

    std::string GameName = "VovuRerod";

    void SetStatusTo(GameStatus status) override;
    using arena::GameManager<Game>::ResetStats;
    void ResetStats(int nrPlayer);
    void EliminateThePlayer(Ref<PlayerController> player);
    void restartGame() { EliminatedPlayers.clear(); }

protected:
    void OnStart() override;
    void ActivatePlayer(PlayerController& player) override;

private:
    Routine DisableOnEliminate(Ref<Object> slot);
};

}  // namespace kb::VovuRerod
