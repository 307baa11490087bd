#pragma once

#include "core/BorderPoints.h"
#include "engine/input/Action.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Controls.h"

namespace kb::arena {

// Walks a character over the ground by its joystick, inside the borders.
class Steering : public Component {
public:
    Ref<RigidBody> body;
    Ref<ui::Joystick> Joystick;
    Ref<BorderPoints> borders;
    float speed = 10;
    Vec3 direction;               // The stick's, at the last step.
    Vec3 lastDir;                 // The last that was not zero.
    bool performed = false;       // The seat's "Move" action is held.
    bool hareketetmesin = false;  // Frozen by a push: the stick moves nothing.

    bool IsMoving() const { return direction != kZero; }
    void PlayerMove(ActionContext context) { performed = context.Performed(); }

    // One step, taken in every physics step in which the character may move.
    virtual void Move();

protected:
    void OnWake() override { body = object().Get<RigidBody>(); }
    void OnStart() override { lastDir = transform().Forward(); }
    void OnPhysicsStep() override;

    virtual bool MayMove() const = 0;

    // The parts of Move.
    Vec3 StickDirection() const;
    // At full speed, however far the stick is pushed.
    void Advance();
    void ClampToBorders();
    // A released stick keeps the last heading.
    void Face();
};

}  // namespace kb::arena
