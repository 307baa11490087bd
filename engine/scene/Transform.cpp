/*
 * Keeps the local position, rotation and scale as the source and derives the world pose from them
 * on demand. Setters check their input, store it and mark the transform and its descendants stale;
 * the next world read goes through Refresh, which asks the parent for its pose first. World
 * setters convert into the parent's space and end in the local setters, so the same check and
 * marking cover them.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/base/Log.h"

namespace kb {
namespace {

template <class Value>
bool Accept(Value value, const char* what) {
    if (IsFinite(value)) return true;
    log::Error("a transform was given a {} that is not finite", what);
    return false;
}

// Where the divisor has collapsed to zero any value is as good as another, and `fallback` is taken.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    // Each axis is decided by itself: (6, 5, 8) over (2, 0, 4) gives 3 and 2 for x and z, while y
    // comes from `fallback`.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-9f) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (!Accept(position, "position")) return;
    localPosition_ = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (!Accept(rotation, "rotation")) return;
    // Normalising only when it has drifted means that writing back what was read changes no bit.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) > 1e-6f ? glm::normalize(rotation) : rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (!Accept(scale, "scale")) return;
    localScale_ = scale;
    MarkStale();
}

void Transform::SetLocalPose(const Pose& pose) {
    // The parts are checked separately, so a rejected position does not hold back the rotation or
    // the scale.
    SetLocalPosition(pose.position);
    SetLocalEuler(pose.euler);
    SetLocalScale(pose.scale);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    // Undoes Compose from the outside in: offset, then rotation, then scale. An axis scaled to
    // zero yields 0.
    return Divide(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_, kZero);
}

void Transform::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
    SetPosition(point + AngleAxis(degrees, worldAxis) * (Position() - point));
    Rotate(worldAxis, degrees);
}

void Transform::Attach(Transform* parent, bool keepWorldPose) {
    // Read before the parent changes, because afterwards World() would be worked out under the new
    // one.
    const WorldPose before = keepWorldPose ? World() : WorldPose{};
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkStale();
    if (!keepWorldPose) return;
    SetPosition(Vec3(before.matrix[3]));
    SetRotation(before.rotation);
    // Where the new parent's scale is zero on an axis, no local scale could restore the old size,
    // so the current one stays.
    SetLocalScale(parent_ ? Divide(before.scale, parent_->WorldScale(), localScale_) : before.scale);
}

void Transform::Refresh() const {
    world_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_};
    if (parent_) {
        const WorldPose& above = parent_->World();
        world_ = {above.matrix * world_.matrix, above.rotation * world_.rotation, above.scale * world_.scale};
    }
    stale_ = false;
}

// Everything below a stale transform is stale already.
void Transform::MarkStale() {
    // Stopping here relies on Refresh: it refreshes the ancestors too, so a fresh transform never
    // sits below a stale one.
    if (stale_) return;
    stale_ = true;
    for (Transform* child : children_) child->MarkStale();
}

}  // namespace kb
