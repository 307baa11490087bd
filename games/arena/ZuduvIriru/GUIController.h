#pragma once

#include "games/arena/ZuduvIriru/Types.h"
#include "games/arena/family/GUIController.h"

namespace kb::ZuduvIriru {

class LevelManager;

// Raises the monsters at the start, and blows them away when the match is won.
class GUIController : public arena::GUIController<Game> {
public:
    static inline Event<int> onStartPressed;  // With the player count, at every match start.

    Ref<LevelManager> level;

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnStart() override;
    void Restart() override;
    void OnPaused() override;
    Routine GameOverRoutine(Ref<PlayerController> player) override;

private:
    // Every tween but the music's fade-in, those of what outlives the scene, and the scenery's endless ones.
    void KillMatchTweens() const;
};

}  // namespace kb::ZuduvIriru
