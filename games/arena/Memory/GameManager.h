#pragma once

#include <memory>
#include <string>

#include "games/arena/Memory/PlayerController.h"
#include "games/arena/Memory/PlayerMovementController.h"
#include "games/arena/Memory/PlayerPhysicsController.h"
#include "games/arena/Memory/SoundController.h"
#include "games/arena/Memory/Types.h"
#include "games/arena/family/GameManager.h"

namespace kb::Memory {

// The last one standing wins, unless the last ones fell together: that is a draw.
class GameManager : public arena::LastStandingManager<Game> {
public:
    std::string GameName = "Memory";
    Ref<Object> ConfettiParent;  // Its animator's bool "winConfetti" fires the confetti.
    Gradient2Color defColors;    // The draw's.
    int fellPlayerCount = 0;     // Falls told since the last elimination.

    void ActivatePlayers(int nrPlayer) override;
    void DeactivatePlayers() override;
    void ResetStats() override;
    void ToggleConfettis(bool toggle);
    void PlayerFall(Ref<PlayerController> player);

protected:
    void OnEnable() override;
    void ActivatePlayer(PlayerController& player) override;
    // The seat's joystick stays.
    void ShowOut(PlayerController& player) override;
    void DisableOnEliminate(Object& slot) override;

private:
    Ref<PlayerController> Decide();
    Routine SwitchOff(Ref<Object> slot);

    // "Noone", who wins a draw. It has no object.
    std::unique_ptr<PlayerController> noone_;
};

}  // namespace kb::Memory
