/*
 * Brings the paddle back at its spawn point with a quick growth from nothing, and answers whatever
 * enters its trigger. A corner flashes on every contact, but idles the player only if the paddle
 * is heading for it. A ball is shot away again.
 */
#include "games/buttons/Pong/PlayerPhysicsController.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Pong/Ball.h"
#include "games/buttons/Pong/GameManager.h"
#include "games/buttons/Pong/PlayerController.h"
#include "games/buttons/Pong/PlayerMovementController.h"
#include "games/buttons/Pong/Table.h"

namespace kb::Pong {

void PlayerPhysicsController::OnWake() {
    playerController_ = object().Get<PlayerController>();
}

void PlayerPhysicsController::RespawnWithoutWait() {
    transform().SetLocalScale(0);
    tween::Scale(transform(), 1.0f, 0.2f);
    transform().SetPosition(spawnPosition);
    tween::MoveY(transform(), spawnPosition.y, 1);
    GameManager::Instance()->SetStatusWhenDue(GameStatus::Play);
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    if (const Ref<Corner> corner = other.object().Get<Corner>()) {
        // A press that lands in the frame in which the paddle arrives has turned it away already.
        if (playerController_->pMovement->IsHeadingFor(corner->transform().Position())) {
            playerController_->SetStatusTo(PlayerStatus::Idle);
        }
        corner->Flash();
    } else if (const Ref<Ball> ball = other.BodyObject().Get<Ball>()) {
        // The shot follows the line from the paddle's origin to the ball, so a hit off centre
        // leaves at a slant towards that side.
        ball->Shoot(ball->transform().Position() - transform().Position(), ballForce);
    }
}

}  // namespace kb::Pong
