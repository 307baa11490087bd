/*
 * Turns a touch into a slingshot shot, then waits for the board to settle. Two flags carry the
 * state between frames: didHitThePlayer holds from the selection of a pawn to its release,
 * didPlayerTookShot from the push until the turn passes. While the second is set, no pawn can be
 * selected, aimed or released. The pawns are looked at in intervals, and the manager passes the
 * turn once they rest or time runs out.
 */
#include "games/table/Checkers/MovementController.h"

#include "engine/base/Time.h"
#include "games/table/Checkers/GameManager.h"
#include "games/table/Checkers/Pawn.h"
#include "games/table/Checkers/PlayerController.h"
#include "games/table/Checkers/SoundController.h"

namespace kb::Checkers {

void MovementController::OnStart() {
    table::Slingshot<Game>::OnStart();
    endPointGO = scene().Add("endPointGO");
    // Starts the countdown full. From 0, the first look would come in the first frame after a
    // shot, when the pawns may not have picked up speed yet, and the turn would pass at once.
    pawnMoveCheckerCounter = pawnMoveCheckerConstant;
}

void MovementController::OnFrame() {
    if (!IsPlaying()) return Manager().StopAllPlayers();
    if (didPlayerTookShot) WatchTheTurnEnd();
    const std::vector<Touch>& touches = input::ActiveTouches();
    if (didHitThePlayer && !didPlayerTookShot && !touches.empty()) Aim(touches.front());
}

void MovementController::HandleTouch(Touch touch) {
    if (Selects(touch)) Select(touch);
    if (touch.phase == TouchPhase::Ended) Release(touch);
}

void MovementController::Select(Touch touch) {
    if (didHitThePlayer || didPlayerTookShot) return;
    const std::optional<Hit> hit = physics::Raycast(RayThrough(touch));
    if (!hit || !hit->object) return;
    const Ref<Pawn> pawn = hit->object->Get<Pawn>();
    if (!pawn || pawn->owner != Manager().currentPlayer) return;
    body = hit->body;
    selected = hit->object;
    didHitThePlayer = true;
    indicator->AttachTo(*hit->object, indicatorOffset);
}

void MovementController::Release(Touch touch) {
    if (!didHitThePlayer || didPlayerTookShot) return;
    SoundController::Instance()->PlayOnce(Clips::throw_fx, 0.1f);
    const Vec3 point = RayPoint(touch);
    endPointGO->SetPosition({point.x, 0, point.z});
    // The push runs from the release point towards the pawn, against the pull: a pawn at z 2 let
    // go at z -1 gets 3 in z.
    const Vec3 direction = selected->Position() - endPointGO->Position();
    if (!dontShoot) Shoot(direction, Limited(Length(direction)), shootForce);
    selected = {};
    body = {};
    indicator->Hide();
    didHitThePlayer = false;
}

void MovementController::Shoot(Vec3 direction, float magnitude, float force) {
    body->AddForce(table::ShotForce(direction, magnitude, force), ForceMode::Acceleration);
    didPlayerTookShot = true;
}

void MovementController::Aim(Touch touch) {
    const Vec3 pawn = selected->Position();
    const Vec3 point = RayPoint(touch);
    currentMagnitude = Limited(Length(Vec3{pawn.x - point.x, pawn.y - indicatorOffset.y, pawn.z - point.z}));
    const float depth = cam->transform().Position().y - transform().Position().y;
    ShowAim(currentMagnitude, cam->ScreenToWorld({touch.position, depth}));
    const float extraTurn = AngleBetween(selected->Forward(), {touch.position, 0});
    indicator->transform().Rotate(kUp, extraTurn * time::Delta());
}

void MovementController::WatchTheTurnEnd() {
    pawnMoveCheckerCounter -= time::Delta();
    pawnMoveStopperCounter += time::Delta();
    // Counting from 0.5 down to 0.05 gives a look about every 0.45 seconds. The 2 second limit is
    // tested only at a look, so pawns that keep moving hold the turn for about 2.25 seconds.
    if (pawnMoveCheckerCounter > 0.05f) return;
    if (!CheckIfPawnsMoving() || pawnMoveStopperCounter > pawnMoveStopperConstant) {
        Manager().NextTurn();
        Manager().NextTurnTransitionAnim();
        pawnMoveStopperCounter = 0;
        didPlayerTookShot = false;
    }
    pawnMoveCheckerCounter = pawnMoveCheckerConstant;
}

bool MovementController::CheckIfPawnsMoving() const {
    for (const Ref<PlayerController>& player : Manager().Players) {
        for (const Ref<Pawn>& pawn : player->pawns) {
            if (Length(pawn->body->Velocity()) >= pawnStopVelocity) return true;
        }
    }
    return false;
}

}  // namespace kb::Checkers
