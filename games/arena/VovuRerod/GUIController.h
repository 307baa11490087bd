#pragma once

#include "games/arena/VovuRerod/Types.h"
#include "games/arena/family/GUIController.h"

namespace kb::VovuRerod {

// Starts the match at once, and celebrates the last one standing while the match goes on in Play.
class GUIController : public arena::GUIController<Game> {
protected:
    void Restart() override;
    // The camera swoops down from straight above.
    void BringCameraIn() override;
    void AfterToggle() override;
    // Also when the celebration has put up the end layout behind the pause.
    void OnResumed() override;
    Routine GameOverRoutine(Ref<PlayerController> player) override;
};

}  // namespace kb::VovuRerod
