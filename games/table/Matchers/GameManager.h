#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "games/table/Matchers/Types.h"
#include "games/table/family/GameManager.h"

namespace kb::Matchers {

class LevelManager;

// The seats, the heap, and the end of the match. Everybody plays at once: there are no turns.
class GameManager : public table::GameManager<Game> {
public:
    static constexpr float kDropZoneWait = 2;  // Into a match, before the drop zones take anything.

    int finishScoreCount = 20;  // The score that every seat starts with. The lights and the sixth point expect 0.
    Ref<LevelManager> level;
    std::vector<Ref<Collider>> hitColliders;
    Ref<Object> allobje;

    void ActivatePlayers(int nrPlayer) override;
    void DeactivatePlayers() override;
    void ResetPlayerScore();
    void ToggleAllHatches(bool open);
    void ToggleOneHatches(bool open, PlayerController& seat);
    // Draws what is left of the heap into the winner's hatch.
    Routine MoveGOsToWinningHatch(Ref<PlayerController> winner);

protected:
    void OnStart() override;
    void SetPostProcessSettings() override;

private:
    Routine StartLevelRoutine();
};

}  // namespace kb::Matchers
