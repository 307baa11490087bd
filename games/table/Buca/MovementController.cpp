/*
 * Aims on every frame; when a puck is taken up, swaps its turn indicator for the aim indicator and
 * fixes the point the pull is measured from.
 */
#include "games/table/Buca/MovementController.h"

#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/PlayerPhysicsController.h"
#include "games/table/Buca/SoundController.h"

namespace kb::Buca {

void MovementController::OnFrame() {
    Aim();
}

void MovementController::OnSelected() {
    selected->ToggleTurnInidcator(false);
    indicator->AttachTo(selected->object(), indicatorOffset);
    indicator->transform().SetLocalScale(indicatorScale);
    touchBeginPos = Flat(selected->transform().Position());
}

}  // namespace kb::Buca
