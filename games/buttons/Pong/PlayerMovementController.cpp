/*
 * Slides a paddle to and fro along its goal with a single button. Each press reverses the way it
 * goes, and OnFrame keeps it moving that way between two limits while both the match and the guard
 * are in Play.
 */
#include "games/buttons/Pong/PlayerMovementController.h"

#include <fmt/core.h>

#include "engine/base/Time.h"
#include "games/buttons/Pong/GameManager.h"
#include "games/buttons/Pong/PlayerController.h"

namespace kb::Pong {

std::string PlayerMovementController::ClassName() const {
    return fmt::format("Pong.Player{}Movement", playerController->index + 1);
}

void PlayerMovementController::PlayerMove(bool isPressed) {
    playerController->ShowPress(isPressed);
    if (!isPressed) return;
    // The first press brings the guard into Play; until then OnFrame leaves the paddle where it
    // is.
    if (playerController->IsStatusEqualsTo(PlayerStatus::Start) ||
        playerController->IsStatusEqualsTo(PlayerStatus::Idle)) {
        playerController->SetStatusTo(PlayerStatus::Play);
    }
    movement = -movement;
    onMovementPressed.Raise(true, ClassName());
}

// With the axis along +x, a paddle at 2 and a point at 5 give 3 * movement: true for 1, false for
// -1. A point level with the paddle gives 0, hence false.
bool PlayerMovementController::IsHeadingFor(Vec3 point) const {
    return Dot(point - transform().Position(), direction) * static_cast<float>(movement) > 0;
}

void PlayerMovementController::OnFrame() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play) ||
        !playerController->IsStatusEqualsTo(PlayerStatus::Play)) {
        return;
    }
    Vec3 next = transform().Position() + direction * (time::Delta() * speed * static_cast<float>(movement));
    // An axis other than kForward is taken to run along x, and limits[0] must be the lower end for
    // the clamp to hold.
    float& along = direction == kForward ? next.z : next.x;
    const float low = direction == kForward ? limits[0]->Position().z : limits[0]->Position().x;
    const float high = direction == kForward ? limits[1]->Position().z : limits[1]->Position().x;
    along = Clamp(along, low, high);
    body->MovePosition(next);
}

}  // namespace kb::Pong
