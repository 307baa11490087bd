#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "games/table/Buca/MovementController.h"
#include "games/table/Buca/Types.h"
#include "games/table/family/TurnGameManager.h"

namespace kb::Buca {

class Level;

// Whose turn it is, which level each puck has reached, and where the camera looks.
class GameManager : public table::TurnGameManager<Game> {
public:
    // Declared for the other games' sake; this one never raises them.
    static inline Event<Ref<PlayerController>> onScoreChanged;
    static inline Event<Ref<PlayerController>> onPlayerEliminated;
    static inline Event<> onNextRound;

    std::string GameName = "Zuzav Ireru";
    std::vector<Ref<Level>> levels;  // In course order: the last one is the finish.
    Ref<Camera> cam;
    float cameraFlightTime = 1;
    float turnWait = 0.5f;  // From the stop flash to the next turn.

    void ResetStats() override;
    void ActivatePlayers(int nrPlayer) override;
    void DeactivatePlayers() override;
    // Also sends the camera to the new player's level.
    void NextTurn() override;

    void ToCurrentPlayersLevel(Ref<PlayerController> current);
    void BringCameraToCurrentPlayer(Ref<PlayerController> current);
    // To the spawn position on the puck's `currentLevel`, or the end of the match for a puck past the last.
    void MoveThePlayerToNextLevel(Ref<PlayerController> player);
    void StopAllPlayers();
    void SetCurrent(Ref<PlayerController> player);
    void PlayerStopped(Ref<PlayerController> stoppedPlayer);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Routine WaitABitBeforeNextTurn(Ref<PlayerController> stoppedPlayer);
    Routine iskinematicFalse(Ref<PlayerController> player);
};

}  // namespace kb::Buca
