/*
 * Flies the camera along the course and holds back aiming while the GUI blocks touches. A new turn
 * or a stage change raises an event, the event starts a camera move, and the end of that move
 * calls MyTurn(false) on the current player. The static flags of GUIController gate both:
 * touchEngel stops the input, CameraGameOver stops new camera moves.
 */
#include "games/table/Sliders/MovementController.h"

#include "engine/tween/Tween.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/GameManager.h"
#include "games/table/Sliders/PlayerController.h"
#include "games/table/Sliders/PlayerPhysicsController.h"
#include "games/table/Sliders/SoundController.h"

namespace kb::Sliders {

void MovementController::OnEnable() {
    table::SeatSlingshot<Game>::OnEnable();
    Listen(GameManager::onNextTurn, [this](Ref<PlayerController>) { MoveCamera(*camTarget.front(), -1, 1.2f); });
    // The stage number is the index into camTarget, so there must be a pose for each stage that
    // can be raised.
    Listen(PlayerPhysicsController::onStageChange, [this](int stage) { MoveCamera(*camTarget.at(stage), -1, 0.5f); });
}

void MovementController::PlayerMove(Touch activeTouch) {
    if (GUIController::touchEngel) return;
    table::SeatSlingshot<Game>::PlayerMove(activeTouch);
}

void MovementController::OnPhysicsStep() {
    if (!GUIController::touchEngel) Aim();
}

void MovementController::OnSelected() {
    indicator->AttachTo(selected->object(), indicatorOffset);
}

// The chair turns to face the way it will go.
void MovementController::OnAimed(Vec3 aim) {
    // The aim's height is replaced by 0, so it can't tip a chair that stands at floor level.
    Manager().currentPlayer->transform().LookAt({aim.x, 0, aim.z});
}

void MovementController::MoveCameraToStart() {
    if (GUIController::CameraGameOver) return;
    Transform& camera = cam ? cam->transform() : Camera::Main()->transform();
    const Transform& start = *camTarget.front();
    Sequence sequence;
    // Turns first, then moves, about 0.95 seconds in all by default. Nothing follows at the end,
    // so this move doesn't touch anyone's turn.
    sequence.Append(tween::Rotate(camera, start.Euler(), 0.2f))
        .Append(tween::Move(camera, start.Position(), CamFollowDuration));
}

void MovementController::MoveCamera(Transform& to, float dir, float time) {
    if (GUIController::CameraGameOver) return;
    Transform& camera = cam->transform();
    Sequence sequence;
    sequence.Append(tween::Rotate(camera, to.Euler(), 0.1f)).Append(tween::Move(camera, to.Position(), time));
    // A `dir` of exactly -1 asks for the callback; with another value the camera just moves.
    if (dir != -1) return;
    // The current player is looked up when the move ends, not when it starts.
    sequence.OnComplete(*this, [] { GameManager::Instance()->currentPlayer->MyTurn(false); });
}

}  // namespace kb::Sliders
