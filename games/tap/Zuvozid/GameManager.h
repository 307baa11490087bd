#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "games/tap/Zuvozid/Types.h"
#include "games/tap/family/GameManager.h"

namespace kb::Zuvozid {

class LevelController;

// The race: runners on the line, out when they drop behind or fall, and won at the fifth stage's finish or by the
// last one left.
class GameManager : public tap::GameManager<Game> {
public:
    static inline Event<Ref<PlayerController>> onPlayerEliminated;

    static constexpr float kRaceCameraSize = 50;
    static constexpr float kWinnerCameraSize = 15;
    // From an upright winner's feet; from one that hangs upside down under its road, the height goes down instead.
    static constexpr Vec3 kWinnerCameraOffset{0, 7.5f, 10};

    Ref<LevelController> level;
    std::string GameName = "Run Race";
    std::vector<Ref<Object>> ConfettiParents;  // Only group 1 is played.
    int winLevelCount = 5;                     // The first stage whose finish counts.
    Ref<Camera> cam;
    Ref<PlayerController> winner;

    void ResetStats(PlayerStatus status);
    void ResetPlayerScore(PlayerStatus status);
    void DeactivatePlayers() override;
    void SemiActivatePlayers(int nrPlayers);
    void ActivatePlayers(int nrPlayers) override;

    void EliminateThePlayer(Ref<PlayerController> player);
    // Started on the physics component of the runner that enters a finish.
    Routine GameOverRoutine(Ref<PlayerController> pc);
    void PlayConfettiFX(int index);

    // The first runner still in the race, in slot order, that is further along than the first one; else that one.
    Ref<PlayerController> FindFirstPlayer() const;

protected:
    void OnStart() override;
    void SetPostProcessSettings() override;
    void ReadyPlayer(PlayerController&) override {}

private:
    Routine DisableOnEliminate(Ref<PlayerController> player);
    Routine GameOverRoutine2(Ref<PlayerController> pc);
    // Stops the winner, turns it to the camera and closes in on it, with confetti.
    void Celebrate(PlayerController& pc);
};

}  // namespace kb::Zuvozid
