#pragma once

#include <vector>

#include "games/buttons/ZarIzova/SoundController.h"
#include "games/buttons/ZarIzova/Types.h"
#include "games/buttons/family/GameManager.h"

namespace kb::ZarIzova {

// Three lives a car; a car that falls with its last one is out, and the last car on the roof wins.
class GameManager : public buttons::GameManager<Game> {
public:
    static inline Event<std::vector<int>, int> onScoreChanged;
    static inline Event<Ref<PlayerController>, int> onMatchOver;

    float customFixedTimeStep = 0.015f;  // The scene's physics step,
    float defFixedTimeStep = 0.02f;      // and the one it leaves behind.
    int endScore = 3;                    // What the life labels start at.
    std::vector<int> Scores;
    int EliminatedPlayerCount = 0;

    void DeactivatePlayers() override;
    void ResetStats() override;
    void setStarterScores();

protected:
    void OnStart() override;
    void OnDestroy() override;
    void ReadyPlayer(PlayerController& player) override;
    void OnEliminated(Ref<PlayerController> player) override;
    Routine DisableOnEliminate(Ref<PlayerController> player) override;
    void OnDecided(Ref<PlayerController> winner) override { onGameOver.Raise(winner); }
};

}  // namespace kb::ZarIzova
