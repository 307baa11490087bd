/*
 * Records an object's local pose at the start and end of a step and blends between the two for
 * drawing. Begin and End bracket the step; Show then puts the blended pose on the object, and
 * Restore must put the real one back before another Show, which would otherwise save the drawn
 * pose as real.
 */
#include "engine/physics/world/Track.h"

#include "engine/base/Time.h"

namespace kb::physics {
namespace {

constexpr float kShortestLeap = 3;

Placement LocalPlacement(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation()};
}

void Place(Object& object, const Placement& local) {
    if (local == LocalPlacement(object)) return;
    object.SetLocalPosition(local.position);
    object.SetLocalRotation(local.rotation);
}

}  // namespace

void Track::Begin(const Object& object) {
    parent_ = object.Parent();
    from_ = to_ = LocalPlacement(object);
    begun_ = true;
}

void Track::SkipLeap(const Object& object) {
    if (!begun_ || Distance(from_.position, object.LocalPosition()) > kShortestLeap) Begin(object);
}

void Track::End(const Object& object, bool movedByFrame) {
    to_ = LocalPlacement(object);
    // Start now equals end, so the new position is drawn at once; rotation is still blended.
    if (movedByFrame) from_.position = to_.position;
}

Placement Track::Drawn(const Object& object) const {
    Placement drawn = LocalPlacement(object);
    // Local poses under different parents cannot be blended.
    if (!begun_ || parent_ != object.Parent()) return drawn;
    const float fraction = time::PhysicsStepFraction();
    // From 0 to 4 at a fraction of 0.25 draws 1.
    if (drawn.position == to_.position) drawn.position = Lerp(from_.position, to_.position, fraction);
    if (drawn.rotation == to_.rotation && from_.rotation != to_.rotation) {
        drawn.rotation = Slerp(from_.rotation, to_.rotation, fraction);
    }
    return drawn;
}

void Track::Show(Object& object) {
    actual_ = LocalPlacement(object);
    Place(object, Drawn(object));
}

void Track::Restore(Object& object) const {
    Place(object, actual_);
}

}  // namespace kb::physics
