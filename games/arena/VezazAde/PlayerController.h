#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "games/arena/VezazAde/Types.h"
#include "games/arena/family/PlayerController.h"

namespace kb::VezazAde {

class PlayerUpgradeController;
class Tile;

// A painter: its banked score, the tiles it has painted since it last banked, and its crown.
class PlayerController : public arena::PlayerController<Game> {
public:
    static inline Event<Ref<PlayerController>> onPlayerScoreChanged;

    Ref<PlayerUpgradeController> pUpgrade;
    int score = 0;
    Clips stepClip = Clips::stepP1;
    Clips stepClip2 = Clips::stepP1;
    Clips stepClip3 = Clips::stepP1;
    Clips stepClip4 = Clips::stepP1;
    std::vector<Ref<Tile>> paintedTiles;  // In the order painted.
    Ref<ui::Text> scoreText;
    Ref<AudioSource> sleepSource;  // On its own object.
    Ref<Object> crown;             // Shown while it leads.

    void SetStatusTo(PlayerStatus status) override;
    void SetScore(int scores);
    // Gives the painted tiles back to the floor, but keeps them in the list.
    void RePaintTiles();
    // Gives the painted tiles back to the floor and forgets them.
    void ResetPaintedTiles();
    void ShowScore();

    void PlayWonClip() { anim->SetBool("Won", true); }
    void StartSleepDownAnim() { anim->SetBool("isDead", true); }
    void StopSleepDownAnim();
    void StopThrowing();

protected:
    void OnEnable() override;
    // The manager sets its state.
    void OnStart() override {}

private:
    void FindParts();
};

}  // namespace kb::VezazAde
