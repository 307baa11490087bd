#pragma once

#include "games/buttons/TankPixel/SoundController.h"
#include "games/buttons/TankPixel/Types.h"
#include "games/buttons/family/GameManager.h"
#include "games/buttons/family/SlotIcons.h"
#include "games/common/HealthIcons.h"

namespace kb::TankPixel {

class LevelGenerator;

// Three lives a tank; the last tank standing wins.
// Icon k of a slot is marked when k lives are left.
class GameManager : public buttons::GameManager<Game>, public buttons::SlotIcons {
public:
    // This game's name for the state event.
    static inline Event<GameStatus>& onStatusChanged = onStateChanged;
    static inline Event<std::vector<int>> onScoreChanged;

    // The counters that pick each slot's next health icon; they start at `endScore`.
    int endScore = 3;
    std::vector<int> Scores;
    int& PlayerCount = TotalPlayerCount;  // How many tanks are in play.
    int EliminatedPlayerCount = 0;
    Ref<LevelGenerator> LevelGen;
    Ref<Object> camera;

    // Leaving Play by any way clears every bullet.
    void SetStatusTo(GameStatus status) override;
    void ActivatePlayers(int nrPlayer) override;
    void ResetStats() override;
    void setStarterScores();

    // Marks the next health icon of slot `playerWhoExploeded`, counted from 1.
    void SetScore(int playerWhoExploeded);
    void ActivatePlayerByNr(int playerNr);
    void DestroyAllBullets();

protected:
    void OnStart() override;
    void ReadyPlayer(PlayerController& player) override;
    void OnEliminated(Ref<PlayerController> player) override;
    void OnDecided(Ref<PlayerController> winner) override;
};

}  // namespace kb::TankPixel
