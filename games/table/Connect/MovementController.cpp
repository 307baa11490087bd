/*
 * Turns a touch into one dropped puck. It acts only in Play, while no puck falls and this touch
 * has not dropped one yet; a ray from the finger then finds the column. The column takes the
 * current player's puck before the turn passes on, so the next player is up while the puck still
 * falls.
 */
#include "games/table/Connect/MovementController.h"

#include "engine/physics/Physics.h"
#include "games/table/Connect/Board.h"
#include "games/table/Connect/ColliderColumn.h"
#include "games/table/Connect/GameManager.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/PlayerController.h"

namespace kb::Connect {

void MovementController::OnEnable() {
    Listen(InputController::onPlayerTouch, &MovementController::PlayerMove);
}

void MovementController::PlayerMove(Touch activeTouch) {
    // A finger lifted behind the pause panel still frees the next touch.
    if (activeTouch.IsOver()) {
        didPlayerSelected = false;
        return;
    }
    GameManager& manager = *GameManager::Instance();
    if (!manager.IsStatusEqualsTo(GameStatus::Play) || didPlayerSelected || manager.board->IsDropping()) return;
    // Moved counts too, so a finger put down beside the board can slide onto a column.
    if (activeTouch.phase != TouchPhase::Began && activeTouch.phase != TouchPhase::Moved) return;

    const Ray ray = cam->ScreenPointToRay(input::ActiveTouches().front().position);
    const std::optional<Hit> hit = physics::Raycast(ray, kRayLength);
    if (!hit || !hit->object) return;
    const Ref<ColliderColumn> column = hit->object->Get<ColliderColumn>();
    // A full column leaves the touch unspent, and the finger can slide on to another.
    if (!column || column->PuckPlacedCount == kRows) return;
    column->PlaceAPuck(*manager.currentPlayer, hit->object->Position());
    didPlayerSelected = true;
    manager.NextTurn();
}

}  // namespace kb::Connect
