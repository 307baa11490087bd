#pragma once

#include "engine/anim/Animator.h"
#include "games/buttons/Rerazadir/Types.h"
#include "games/buttons/family/PlayerController.h"

namespace kb::Rerazadir {

class PlayerUpgradeController;

// A helicopter's seat: its lives, its hearts and its win dance.
class PlayerController : public buttons::PlayerController<Game> {
public:
    // This game's form of the status event also names whose status it is. It hides the template's, which nobody here
    // hears.
    static inline Event<PlayerStatus, Ref<Object>> onPlayerStateChanged;

    int score = 0;  // Lives left.
    Ref<PlayerUpgradeController> pUpgrade;
    Ref<Animator> HeliAnim;  // Dances while "win" is set.
    Color die;               // The third colour of the seat, beside `colors`.

    // Raises the event, then looks the helicopter's movement, physics and upgrades up again.
    void SetStatusTo(PlayerStatus status) override;

    // One life less, and out at none. A player with none left loses nothing more.
    void SetScore();
    void SetScore(int lives);
    void PlayWinAnim(bool play);

protected:
    void OnEnable() override;

private:
    void LookUpParts();
};

}  // namespace kb::Rerazadir
