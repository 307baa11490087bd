#pragma once

#include "games/buttons/Rerazadir/SoundController.h"
#include "games/buttons/Rerazadir/Types.h"
#include "games/buttons/family/GameManager.h"

namespace kb::Rerazadir {

// Lives per helicopter, the screen's edges for the wrap, and the last helicopter flying.
class GameManager : public buttons::GameManager<Game> {
public:
    static inline Event<> onScoreChanged;

    int& PlayerCount = TotalPlayerCount;  // How many helicopters are in play.
    int EliminatedPlayerCount = 0;
    int endScore = 10;                          // Lives per player.
    std::array<Ref<Object>, 2> teleportPoints;  // Where wrapping helicopters come back in.
    float teleportPointOffset = 2;
    bool EfektSil = false;  // From the decision until the celebration ends: fireworks, and the items leave.
    bool isGameOver = false;
    Ref<Object> camera;

    // Also gives every slot, playing or not, its starting lives, and logs the number.
    void ActivatePlayers(int nrPlayer) override;
    void ResetStats() override;
    void setStarterScores();
    // Slot numbers count from 1.
    void EliminateThePlayer(int w);
    using buttons::GameManager<Game>::EliminateThePlayer;
    // Moves entry 0 to the left edge and entry 1 to the right edge, each `teleportPointOffset` inside.
    void SetTeleportPointToEndOfScreen();
    // Mends every heart, and ends the fireworks.
    void ResetCanSystemGm();

protected:
    void OnStart() override;
    // Names the volume in the log before it applies the stored quality.
    void SetPostProcessSettings() override;
    void ReadyPlayer(PlayerController& player) override;
    void OnEliminated(Ref<PlayerController> player) override;
    void OnDecided(Ref<PlayerController> winner) override;
};

}  // namespace kb::Rerazadir
