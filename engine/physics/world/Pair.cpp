/*
 * Follows two shapes from step to step and turns their overlap or contact points into enter, stay
 * and exit events. Sense, or FindPoints and NoteTouch, may run several times in a step and gather
 * their finding in touches_. TakeEvent then compares it with touched_, the finding of the step
 * before, and starts afresh. The geometry is queried again only when a shape's form or pose count
 * has changed.
 */
#include "engine/physics/world/Pair.h"

#include <algorithm>
#include <utility>

namespace kb::physics {
namespace {

Object& BodyObject(const Shape& shape) {
    return shape.body ? shape.body->owner.object() : shape.collider.object();
}

float SteeredSpeed(const Shape& shape) {
    return shape.body && shape.body->IsSteered() ? Length(shape.body->RequestedVelocity()) : 0;
}

}  // namespace

Pair::Pair(Shape& first, Shape& second)
    : a(first), b(second), isTrigger(a.isTrigger || b.isTrigger), touch_(a.Collidable(), b.Collidable()) {}

bool Pair::NeedsLook() {
    const int forms = a.formCount + b.formCount, poses = a.poseCount + b.poseCount;
    // Both counts are stored as they are compared, so a second call returns false until something
    // changes again.
    if (std::exchange(formCount_, forms) != forms) touch_.Forget();
    return std::exchange(poseCount_, poses) != poses;
}

void Pair::Sense() {
    if (NeedsLook()) overlaps_ = touch_.Overlaps();
    // Touching in one substep is enough for the whole step.
    touches_ |= overlaps_;
}

void Pair::FindPoints(float seconds) {
    // Done before the new search, so that a body is also roused when what it touched has moved
    // away and no points are left.
    if ((a.changed || b.changed) && touched_) DisturbBodies();
    if (NeedsLook()) touch_.FindPoints(points);
    if (points.empty()) AddPointAhead(seconds);
    if (points.empty()) return;
    if (a.changed || b.changed) DisturbBodies();
    // Frozen once a touch is noted, so the event carries the velocity from the substep in which
    // the touch was found.
    if (!touches_) relativeVelocity_ = RelativeVelocity(FromBullet(points[0].m_positionWorldOnB));
}

// A steered body stops at what is in its way, instead of sinking in by one step's move and being pushed out again.
void Pair::AddPointAhead(float seconds) {
    // A steered speed of 5 over 0.02 seconds reaches 0.1 ahead: a gap of 0.08 gets a point and one
    // of 0.2 does not.
    const float travel = (SteeredSpeed(a) + SteeredSpeed(b)) * seconds;
    if (travel == 0 || !a.IsConvex() || !b.IsConvex()) return;
    const std::optional<Gap> gap =
        GapBetween(a.Convex(), a.Collidable().getWorldTransform(), b.Convex(), b.Collidable().getWorldTransform());
    if (!gap || gap->distance > travel) return;
    // The distance stays positive, which lets Bullet's solver close the gap but go no further.
    btManifoldPoint point(ToBullet(kZero), ToBullet(kZero), ToBullet(gap->normal), gap->distance);
    point.m_positionWorldOnA = ToBullet(gap->point + gap->normal * gap->distance);
    point.m_positionWorldOnB = ToBullet(gap->point);
    points.push_back(point);
}

void Pair::NoteTouch() {
    touch_.KeepImpulses(points);
    if (touches_) return;
    contacts_.clear();
    const float reach = touched_ ? kContactReach : kRestingDepth;
    for (const btManifoldPoint& point : points) {
        // A point that bore an impulse counts at any distance; the others must lie within the
        // limit, which depends on whether the pair touched in the last step.
        if (point.getDistance() > reach && point.m_appliedImpulse <= 0) continue;
        contacts_.push_back({FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
        touches_ = true;
    }
}

std::optional<ContactEvent> Pair::TakeEvent() {
    using Phase = ContactEvent::Phase;
    // The two exchanges move this step's finding into touched_ and clear it for the next. Now
    // without before is an enter, both a stay, and before without now an exit.
    const bool now = std::exchange(touches_, false);
    const bool before = std::exchange(touched_, now);
    if (!now && !before) return {};
    return ContactEvent{.phase = now ? (before ? Phase::Stay : Phase::Enter) : Phase::Exit,
                        .isTrigger = isTrigger,
                        .a = a.collider,
                        .b = b.collider,
                        .bodyObjectA = BodyObject(a),
                        .bodyObjectB = BodyObject(b),
                        .contacts = std::exchange(contacts_, {}),
                        .relativeVelocity = relativeVelocity_};
}

const btManifoldPoint* Pair::Deepest() const {
    // Distances are negative where shapes sink into each other, so the smallest is the deepest.
    const auto deeper = [](const auto& x, const auto& y) { return x.getDistance() < y.getDistance(); };
    return points.empty() ? nullptr : &*std::min_element(points.begin(), points.end(), deeper);
}

Vec3 Pair::RelativeVelocity(Vec3 point) const {
    return (b.body ? b.body->VelocityAt(point) : kZero) - (a.body ? a.body->VelocityAt(point) : kZero);
}

void Pair::DisturbBodies() const {
    for (Body* body : {a.body, b.body}) {
        if (body && body->IsDynamic()) body->Disturb();
    }
}

}  // namespace kb::physics
