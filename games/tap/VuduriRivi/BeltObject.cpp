/*
 * Moves a meteor in layers: each physics step carries the object round its belt's middle and spins
 * it, while an endless tween turns its first child alone. SetupBeltObject gives the centre,
 * without which the steps do nothing.
 */
#include "games/tap/VuduriRivi/BeltObject.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace kb::VuduriRivi {

void BeltObject::SetupBeltObject(float speed, float spinSpeed, Ref<Transform> around, bool rotateClockwise) {
    orbitSpeed = speed;
    rotationSpeed = spinSpeed;
    parent = around;
    rotationClockwise = rotateClockwise;
    const float x = static_cast<float>(random::Int(0, 360));
    const float y = static_cast<float>(random::Int(0, 360));
    const float z = static_cast<float>(random::Int(0, 360));
    rotationDirection = {x, y, z};
}

void BeltObject::OnStart() {
    Object* model = object().ChildCount() > 0 ? &object().Child(0) : nullptr;
    if (!model) return;
    Sequence turn;
    // The rest is inside the loop: by default 2 s still and 1 s turning make 3 s a pass.
    turn.AppendInterval(interval).Append(tween::LocalRotate(*model, endValue, duration));
    turn.SetLoops(kForever, loop).SetEase(ease);
}

void BeltObject::OnPhysicsStep() {
    if (!parent) return;  // One that has not been put in a belt keeps still.
    const float dt = time::Delta();
    const Vec3 axis = rotationClockwise ? parent->Up() : -parent->Up();
    transform().RotateAround(parent->Position(), axis, orbitSpeed * dt);
    // Three zeros drawn for the axis leave nothing to normalise.
    if (rotationDirection != kZero) {
        transform().SetLocalRotation(transform().LocalRotation() *
                                     AngleAxis(rotationSpeed * dt, Normalized(rotationDirection)));
    }
}

}  // namespace kb::VuduriRivi
