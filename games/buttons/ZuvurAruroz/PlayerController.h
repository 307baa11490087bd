#pragma once

#include "games/buttons/family/SlotIcons.h"

#include "games/buttons/ZuvurAruroz/Types.h"
#include "games/buttons/family/PlayerController.h"

namespace kb::ZuvurAruroz {

class PlayerUpgradeManager;
class SpawnPosition;

// A ship's seat: its quarter of the screen, its start hint and its spawn point.
class PlayerController : public buttons::PlayerController<Game> {
public:
    Ref<PlayerUpgradeManager> pUpgrade;
    Ref<Object> fingerTapParent;  // Shown with the first child of its parent.
    Ref<SpawnPosition> spawnPosition;

    // Looks up again only those of its movement, physics and upgrades that it lacks.
    void SetStatusTo(PlayerStatus status) override;

    // At the spawn point, facing the middle of the arena.
    void SetInitialPosition();
    void FingerRoutine() { StartRoutine(buttons::ShowTapHint(fingerTapParent)); }
    // The winner's turn and volleys.
    void Cheer() { StartRoutine(CheerRoutine()); }

protected:
    void OnEnable() override;

private:
    void LookUpMissingParts();
    Routine CheerRoutine();
};

}  // namespace kb::ZuvurAruroz
