#pragma once

#include "games/buttons/family/SlotIcons.h"

#include <vector>

#include "engine/render/Trail.h"
#include "games/buttons/TankPixel/Types.h"
#include "games/buttons/family/PlayerController.h"

namespace kb::TankPixel {

// A tank's seat: its lives, its track marks, its tap hint and its winner's light.
class PlayerController : public buttons::PlayerController<Game> {
public:
    int lifeCount = 3;
    Ref<Object> trailsParent;
    std::vector<Ref<Trail>> trails;  // Taken from below `trailsParent` when the player starts.
    Ref<Object> fingerTapParent;     // Shown with the first child of its parent.
    Ref<Object> LightEfetk;

    // Also looks the tank's movement and physics up again.
    void SetStatusTo(PlayerStatus status) override;

    void SetLives(int _lives);
    // One life less, and out at none. A tank that has none left loses nothing more.
    void DecreaseLife();
    void ToggleTrails(bool on);
    void FingerRoutine() { StartRoutine(buttons::ShowTapHint(fingerTapParent)); }
    // The winner's spin.
    void CheerRoutine();

protected:
    void OnStart() override;

private:
};

}  // namespace kb::TankPixel
