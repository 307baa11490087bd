/*
 * Keeps a Bullet hinge in line with its component. FollowOwner builds the constraint where the
 * bodies stand, and again when the settings, the scale or the other body change. Load needs that
 * constraint, and refits its frames to the present centres of mass.
 */
#include "engine/physics/world/Joint.h"

namespace kb::physics {
namespace {

// Bullet measures from the centre of mass, which moves when colliders come and go.
btTransform FrameOn(const Body* body, const Placement& local) {
    return ToBullet(local.position - (body ? body->LocalCentreOfMass() : kZero), local.rotation);
}

}  // namespace

void Joint::FollowOwner(btRigidBody& ground) {
    if (!first_) {
        first_ = owner_.object().Get<RigidBody>();
        // The old constraint refers to the solver body of the one that is gone.
        constraint_.reset();
    }
    second_ = owner_.connectedBody;
    if (!First()) return;
    btRigidBody& other = Second() ? Second()->solverBody : ground;
    if (constraint_ && settings_ == owner_ && fastenedTo_ == &other && scale_ == owner_.transform().WorldScale())
        return;

    scale_ = owner_.transform().WorldScale();
    const Vec3 anchor = owner_.anchor * scale_;
    settings_ = owner_;
    fastenedTo_ = &other;
    onFirst_ = {anchor, LookRotation(owner_.axis)};
    const Placement a = First()->Where(), b = Second() ? Second()->Where() : Placement{};
    const Quat intoB = glm::conjugate(b.rotation);
    // The same anchor and axis as b sees them: with a at the origin, an anchor of (1, 0, 0) and b
    // at (3, 0, 0), both unturned, it is (-2, 0, 0).
    onSecond_ = {intoB * (a.position + a.rotation * anchor - b.position), intoB * a.rotation * onFirst_.rotation};
    constraint_.emplace(First()->solverBody, other, FrameOn(First(), onFirst_), FrameOn(Second(), onSecond_));
    if (owner_.useLimits) constraint_->setLimit(Radians(owner_.minAngle), Radians(owner_.maxAngle));
    DisturbBodies();
}

void Joint::DisturbBodies() const {
    for (Body* body : {First(), Second()}) {
        if (body) body->Disturb();
    }
}

btTypedConstraint& Joint::Load() {
    constraint_->setFrames(FrameOn(First(), onFirst_), FrameOn(Second(), onSecond_));
    return *constraint_;
}

}  // namespace kb::physics
