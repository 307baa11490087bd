/*
 * Takes a rigid body through one step: it reads the transform, settings and orders, lets Bullet
 * solve for velocities, and then moves the pose itself and writes it back. The working pose is
 * placement_, atStart_ is where the step began and seen_ is the transform last taken in or
 * written, so comparing them tells motion from teleports and from being carried by a parent.
 * Requested motion is held in requested_, apart from velocity, so that it can be left out when the
 * body is loaded. Finish comes last, as it clears the orders.
 */
#include "engine/physics/world/Body.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace kb::physics {
namespace {

constexpr int kMostSubsteps = 12;
// The first is held against the distance covered in a step, so 0.0006 for a step of 0.02 seconds;
// the second against the spin itself.
constexpr float kStillSpeed = 0.03f;
constexpr float kStillSpin = 0.06f;
constexpr float kSecondsBeforeRest = 0.5f;

// Under a parent of no size every place is the same place, and a move would lose the one it had.
bool HasCollapsedParent(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent && glm::any(glm::lessThan(glm::abs(parent->WorldScale()), Vec3(1e-3f)));
}

Quat Turned(Quat rotation, Vec3 radians) {
    const float angle = Length(radians);
    return angle < 1e-7f ? rotation : glm::normalize(glm::angleAxis(angle, radians / angle) * rotation);
}

// Gives the turn as axis times angle, about the world's axes. A quaternion and its negative are
// the same rotation, so a negative w is flipped to take the short way: 270 degrees one way becomes
// 90 the other.
Vec3 TurnBetween(Quat from, Quat to) {
    Quat turn = to * glm::conjugate(from);
    if (turn.w < 0) turn = -turn;
    const Vec3 axis{turn.x, turn.y, turn.z};
    const float sine = Length(axis);
    return sine < 1e-7f ? kZero : axis / sine * 2.0f * std::atan2(sine, turn.w);
}

// An eighth of the box that the half extents span. Only ratios between shapes matter, so the
// factor drops out.
float Bulk(const Shape& shape) {
    const Vec3 half = shape.HalfExtent();
    return half.x * half.y * half.z;
}

}  // namespace

Vec3 Masked(Vec3 v, Axes frozen) {
    return {frozen.x ? 0 : v.x, frozen.y ? 0 : v.y, frozen.z ? 0 : v.z};
}

Body::Body(RigidBody& component) : owner(component), solverBody(1, nullptr, nullptr) {
    solverBody.setFlags(0);  // No gyroscopic force.
}

void Body::Prepare(float seconds) {
    track.SkipLeap(owner.object());
    FollowOwner();
    // Taken after a teleport is absorbed but before an ordered turn, so Finish sees the turn as
    // motion and the teleport not.
    atStart_ = placement_;
    // A velocity other than the one the last step left was set from outside, and restarts the
    // count of still time.
    if (velocity != afterLastStep_ || orders.HasForces()) Disturb();
    if (dynamic_) {
        ApplyForces(seconds);
    } else {
        velocity = {};
    }
    ApplyRequests(seconds);
    if (requested_ != Twist{} || placement_ != atStart_) Disturb();
}

void Body::FollowOwner() {
    const Object& object = owner.object();
    const Placement placement{object.Position(), object.Rotation()};
    const bool dynamic = !owner.isKinematic && !HasCollapsedParent(object);
    const bool reshaped = shapes.size() != weighedShapes_ ||
                          std::any_of(shapes.begin(), shapes.end(), [](Shape* shape) { return shape->changed; });
    // Finish records in seen_ what it writes, so the body's own motion does not cause a new
    // weighing here.
    if (!reshaped && placement == seen_ && dynamic == dynamic_ && settings_ == owner) return;

    placement_ = seen_ = placement;
    dynamic_ = dynamic;
    settings_ = owner;
    Weigh();
    Disturb();
}

// Spreads the mass over the solid shapes by their bulk.
void Body::Weigh() {
    const Quat toLocal = glm::conjugate(placement_.rotation);
    float bulk = 0;
    Vec3 moment = kZero;
    thinnest_ = kUnlimited;
    for (const Shape* shape : shapes) {
        const Vec3 half = shape->HalfExtent();
        // Triggers count here, since a fast body should not skip them either, but they add no mass
        // below.
        thinnest_ = std::min({thinnest_, half.x, half.y, half.z});
        if (shape->isTrigger) continue;
        bulk += Bulk(*shape);
        moment += toLocal * (shape->Middle().position - placement_.position) * Bulk(*shape);
    }
    // Solid bulks of 1 and 3 at x = 0 and x = 4 balance at 12 / 4 = 3. Without solid bulk the
    // centre is the object's position, and an inertia of one leaves torques something to divide
    // by.
    centreOfMass_ = bulk > 0 ? moment / bulk : kZero;
    unitInertia_ = bulk > 0 ? kZero : kOne;
    for (const Shape* shape : shapes) {
        if (bulk <= 0 || shape->isTrigger) continue;
        const Placement middle = shape->Middle();
        const glm::mat3 axes = glm::mat3_cast(toLocal * middle.rotation);
        const Vec3 arm = toLocal * (middle.position - placement_.position) - centreOfMass_;
        // Squaring the rotation's entries gives the diagonal of the turned inertia; the rest is
        // dropped. The second term accounts for the distance from the centre of mass: an arm of
        // (2, 0, 0) adds (0, 4, 4).
        const Vec3 inertia = glm::matrixCompMult(axes, axes) * shape->UnitInertia() + (Dot(arm, arm) - arm * arm);
        unitInertia_ += inertia * (Bulk(*shape) / bulk);
    }
    weighedShapes_ = shapes.size();

    const float mass = dynamic_ ? Mass() : 0;
    solverBody.setMassProps(mass, ToBullet(unitInertia_ * mass));
    // Must follow setMassProps, which marks a body of no mass as static; this replaces that flag.
    solverBody.setCollisionFlags(dynamic_ ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    solverBody.setLinearFactor(ToBullet(Masked(kOne, settings_.frozenPosition)));
    solverBody.setAngularFactor(ToBullet(Masked(kOne, settings_.frozenRotation)));
}

void Body::ApplyForces(float seconds) {
    const Twist force = orders.Gathered(ForceMode::Force);
    const Twist impulse = orders.Gathered(ForceMode::Impulse);
    const Twist acceleration = orders.Gathered(ForceMode::Acceleration);
    // The inertia is a diagonal in the body's own frame, so torques are turned into it, divided,
    // and turned back.
    const Vec3 localTwirl = glm::conjugate(placement_.rotation) * (force.angular * seconds + impulse.angular);
    // On a mass of 2 over 0.02 seconds, a force of 10 adds 0.1, an impulse of 10 adds 5 and an
    // acceleration of 10 adds 0.2.
    velocity.linear += (force.linear * seconds + impulse.linear) / Mass() + acceleration.linear * seconds;
    velocity.angular += placement_.rotation * (localTwirl / (unitInertia_ * Mass())) + acceleration.angular * seconds;
    if (!IsFinite(velocity.linear) || !IsFinite(velocity.angular)) {
        log::Error("{} was given a force or a velocity that is not finite", owner.object().Path());
        velocity = {};
    }

    // Dividing, unlike subtracting, cannot reverse the motion however strong a positive drag is.
    // Gravity joins only in the solver, so it is scaled by the same factor below.
    const float kept = 1 / (1 + settings_.drag * seconds);
    const Vec3 spin = Masked(velocity.angular, settings_.frozenRotation) / (1 + settings_.angularDrag * seconds);
    velocity = {Masked(velocity.linear, settings_.frozenPosition) * kept,
                ClampLength(spin, settings_.maxAngularVelocity)};
    gravity_ = settings_.useGravity ? kGravity * kept : kZero;
}

void Body::ApplyRequests(float seconds) {
    requested_ = {};
    if (HasCollapsedParent(owner.object())) return;
    const Vec3 move = orders.Move().value_or(kZero);
    if (dynamic_) {
        // A move of 0.5 in a step of 0.02 seconds becomes a speed of 25, which contacts can still
        // hold back. The turn, by contrast, is made at once and in full.
        requested_.linear = Masked(move, settings_.frozenPosition) / seconds;
        if (orders.rotation) MoveTo({placement_.position, *orders.rotation});
        return;
    }
    requested_.linear = move / seconds;
    if (orders.rotation) requested_.angular = TurnBetween(placement_.rotation, *orders.rotation) / seconds;
    centreOfMass_ = kZero;  // It turns about its own position.
}

int Body::SubstepsNeeded(float seconds) const {
    if (!settings_.continuous) return 1;
    const float travel = Length(velocity.linear + requested_.linear) * seconds;
    // With a thinnest half extent of 0.1, a travel of 0.5 gives 0.5 / 0.09, rounded up to 6
    // substeps. The small term avoids a division by zero for flat shapes.
    return static_cast<int>(Clamp(std::ceil(travel / (0.9f * thinnest_ + 1e-6f)), 1, kMostSubsteps));
}

// Gravity goes in as a force, which the solver leaves out of a bounce: a ball comes back no higher than it fell.
void Body::Load(bool withRequest) {
    const Twist request = withRequest || !dynamic_ ? requested_ : Twist{};
    solverBody.setCenterOfMassTransform(ToBullet(CentreOfMass(), placement_.rotation));
    solverBody.setLinearVelocity(ToBullet(velocity.linear + request.linear));
    solverBody.setAngularVelocity(ToBullet(velocity.angular + request.angular));
    // Otherwise gravity from an earlier substep would add up with the force below.
    solverBody.clearForces();
    if (dynamic_) solverBody.applyCentralForce(ToBullet(gravity_ * Mass()));
}

Twist Body::SolvedVelocity() const {
    return {FromBullet(solverBody.getLinearVelocity()),
            ClampLength(FromBullet(solverBody.getAngularVelocity()), settings_.maxAngularVelocity)};
}

void Body::Advance(float seconds) {
    Twist motion = requested_;
    Vec3 pushOut = kZero;
    if (dynamic_) {
        motion = {FromBullet(solverBody.getLinearVelocity()), velocity.angular};
        // Load placed the solver's body at this centre, so any offset now is the solver's own
        // correction. It has to be read before MoveTo changes the pose.
        pushOut = FromBullet(solverBody.getCenterOfMassPosition()) - CentreOfMass();
    }
    const Quat rotation = Turned(placement_.rotation, motion.angular * seconds);
    // The body turns about its centre of mass, but the pose is that of its origin. With the centre
    // at (1, 0, 0), a half turn about y shifts the origin by (2, 0, 0) and leaves the centre in
    // place.
    const Vec3 swing = placement_.rotation * centreOfMass_ - rotation * centreOfMass_;
    MoveTo({placement_.position + motion.linear * seconds + pushOut + swing, rotation});
}

void Body::MoveTo(const Placement& placement) {
    if (placement == placement_) return;
    // Shapes need the old pose as well as the new, so they move before it is overwritten.
    for (Shape* shape : shapes) shape->Carry(placement_, placement);
    placement_ = placement;
}

void Body::Finish(float seconds) {
    Object& object = owner.object();
    // A dynamic body is not taken along by a body above it; a kinematic one is.
    const bool carried = seen_ != Placement{object.Position(), object.Rotation()};
    if (placement_ != atStart_ || (carried && dynamic_)) {
        if (placement_.position != atStart_.position || carried) object.SetPosition(placement_.position);
        if (placement_.rotation != atStart_.rotation || carried) object.SetRotation(placement_.rotation);
        // Read back, as a transform under a parent may return slightly different numbers, which
        // FollowOwner would take for a teleport.
        seen_ = {object.Position(), object.Rotation()};
        for (Shape* shape : shapes) shape->AcceptTransform();
    }
    track.End(object, orders.movedByFrame);

    const bool still = Distance(atStart_.position, placement_.position) < kStillSpeed * seconds &&
                       Length(velocity.angular) < kStillSpin;
    stillFor_ = still ? stillFor_ + seconds : 0;
    afterLastStep_ = velocity;
    orders = {};
}

void Body::SwitchOff() {
    velocity = {};
    orders = {};
    track = {};
    Disturb();
}

Vec3 Body::VelocityAt(Vec3 point) const {
    // Includes requested motion, so a kinematic body has a speed here although its own velocity is
    // zero.
    return velocity.linear + requested_.linear + Cross(velocity.angular + requested_.angular, point - CentreOfMass());
}

bool Body::WantsRest() const {
    // A dynamic body has to be still for half a second, about 25 steps of 0.02; for a kinematic
    // one a single still step is enough.
    return dynamic_ ? stillFor_ >= kSecondsBeforeRest : stillFor_ > 0;
}

}  // namespace kb::physics
