#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"
#include "games/buttons/ZuvurAruroz/Types.h"
#include "games/buttons/family/GameManager.h"
#include "games/buttons/family/SlotIcons.h"
#include "games/common/HealthIcons.h"

namespace kb::ZuvurAruroz {

// Five lives a ship; the last ship with lives wins.
// Icon k of a slot is marked when k lives are left.
class GameManager : public buttons::GameManager<Game>, public buttons::SlotIcons {
public:
    static inline Event<std::vector<int>> onScoreChanged;

    int endScore = 5;
    std::vector<int> Scores;  // Lives left, slot 1 first.
    int& PlayerCount = TotalPlayerCount;
    int EliminatedPlayerCount = 0;
    Ref<Camera> gameCamera;
    std::string GameName = "Diru Vizud";

    GameManager() {
        TotalPlayerCount = 2;
        exitTime = 0.5f;
    }

    void ActivatePlayers(int nrPlayer) override;
    void ResetStats() override;
    void setStarterScores();

    // One life less for slot `playerWhoExploeded`, counted from 1; out at none. A ship with none left loses nothing.
    void SetScore(int playerWhoExploeded);
    // Takes slot `w`, counted from 1, out.
    void EliminateThePlayer(int w);
    // Switches slot `playerNr`, counted from 1, on and sends its ship back to its spawn point.
    void ActivatePlayerByNr(int playerNr);

protected:
    void OnWake() override;
    void OnStart() override;
    void SetPostProcessSettings() override;
    void ReadyPlayer(PlayerController& player) override;
    void OnEliminated(Ref<PlayerController> player) override;
    void OnDecided(Ref<PlayerController> winner) override;
};

}  // namespace kb::ZuvurAruroz
