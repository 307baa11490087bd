/*
 * Turns the joystick into movement, once in each physics step that MayMove allows: read the stick,
 * advance and clamp, cancel the velocity, then turn.
 */
#include "games/arena/family/Steering.h"

#include "engine/base/Time.h"

namespace kb::arena {

void Steering::OnPhysicsStep() {
    if (MayMove()) Move();
}

void Steering::Move() {
    // Read even while frozen, so a shoved character still turns, and IsMoving still follows the
    // stick.
    direction = StickDirection();
    if (!hareketetmesin) {
        Advance();
        ClampToBorders();
    }
    body->SetVelocity(kZero);  // No momentum from a contact or a force carries over.
    Face();
}

Vec3 Steering::StickDirection() const {
    return kForward * Joystick->Vertical() + kRight * Joystick->Horizontal();
}

void Steering::Advance() {
    body->MovePosition(transform().Position() + Normalized(direction) * time::Delta() * speed);
}

void Steering::ClampToBorders() {
    const Vec3 position = transform().Position();
    transform().SetPosition({Clamp(position.x, borders->LEFT.x, borders->RIGHT.x), position.y,
                             Clamp(position.z, borders->BOTTOM.z, borders->TOP.z)});
}

void Steering::Face() {
    // A zero direction has no heading, so LookRotation gets the last real one.
    if (IsMoving()) lastDir = direction;
    body->MoveRotation(LookRotation(lastDir, kUp, transform().Rotation()));
}

}  // namespace kb::arena
