/*
 * Gives this match its own camera moves and ending on top of the shared arena screens; a restart
 * also empties the manager's list of eliminated players.
 */
#include "games/arena/VovuRerod/GUIController.h"

#include "games/arena/VovuRerod/GameManager.h"
#include "games/arena/VovuRerod/PlayerController.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/PlayerPhysicsController.h"
#include "games/arena/VovuRerod/SoundController.h"

namespace kb::VovuRerod {

void GUIController::Restart() {
    arena::GUIController<Game>::Restart();
    Manager().restartGame();
}

void GUIController::BringCameraIn() {
    home.MoveBack();
    SetCameraTilt(90);
    home.TurnBack();
}

void GUIController::AfterToggle() {
    home.MoveBack();
    home.TurnBack();
}

void GUIController::OnResumed() {
    arena::GUIController<Game>::OnResumed();
    ClosePanel(panelCloseTime);
}

// The winner is skipped in the loop, so it plays no losing clip. The orbit runs through the
// four-second wait and is ended before the end panel comes up.
Routine GUIController::GameOverRoutine(Ref<PlayerController> player) {
    Sounds().HalveMusic();
    orbit->Begin(player->object());
    MoveCam(*player);
    Sounds().PlayOnce(Clips::victory, 1);
    for (const Ref<PlayerController>& other : Manager().Players) {
        if (other != player) other->PlayRandomLoseClip();
    }
    co_await Seconds(4);
    orbit->End();
    ShowEndPanel();
}

}  // namespace kb::VovuRerod
