/*
 * Connects colliders with the physics world. A collider owns one shape for its whole life and has
 * it in the world while enabled. The concrete kinds turn their settings and the object's world
 * scale into a Geometry of half extents, and queries let the shape catch up with the collider
 * before they read it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/world/World.h"

namespace kb {
namespace {

using physics::Geometry;

// A shape without any thickness has no normals and no inertia.
constexpr float kSmallestSize = 0.001f;

// Negative sizes from mirrored objects lose their sign, and thin ones are raised to the minimum:
// (2, 0, -3) becomes (2, 0.001, 3).
Vec3 Solid(Vec3 size) {
    return glm::max(glm::abs(size), kSmallestSize);
}

// The cross-section stays round by taking the larger of the x and z scales. Radius 0.5 and height
// 2 at scale (2, 3, 1) give (1, 3, 1).
Vec3 UprightSize(float radius, float height, Vec3 scale) {
    const float scaledRadius = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    return Solid({scaledRadius, height / 2 * scale.y, scaledRadius});
}

}  // namespace

Collider::Collider() : shape_(std::make_unique<physics::Shape>(*this)) {}
// Defaulted here because the header just declares Shape, and unique_ptr needs the full type to
// delete it.
Collider::~Collider() = default;

Collider& Collider::AsTrigger() {
    isTrigger = true;
    return *this;
}

Collider& Collider::WithSurface(float surfaceFriction, float surfaceBounciness) {
    friction = surfaceFriction;
    bounciness = surfaceBounciness;
    return *this;
}

Ref<RigidBody> Collider::Body() const {
    return object().GetInParents<RigidBody>();
}

Object& Collider::BodyObject() const {
    const Ref<RigidBody> body = Body();
    return body ? body->object() : object();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    shape_->FollowCollider();
    return shape_->ClosestPoint(point);
}

render::Bounds Collider::WorldBounds() const {
    shape_->FollowCollider();
    if (shape_->IsEmpty()) return {};
    const physics::Bounds& bounds = shape_->WorldBounds();
    return {bounds.low, bounds.high};
}

void Collider::OnEnable() {
    physics::World::Current().Add(*shape_);
}

void Collider::OnDisable() {
    physics::World::Current().Remove(*shape_);
}

Geometry BoxCollider::ScaledGeometry() const {
    const Vec3 scale = transform().WorldScale();
    // Half of the size, but the whole offset. The centre keeps the sign of the scale, so it
    // changes sides on a mirrored object.
    return {Geometry::Kind::Box, Solid(size * scale / 2.0f), centre * scale};
}

Geometry SphereCollider::ScaledGeometry() const {
    const Vec3 scale = transform().WorldScale();
    // Radius 0.5 at scale (1, 3, 2) gives 1.5.
    const float longest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return {Geometry::Kind::Sphere, Solid(Vec3(radius * longest)), centre * scale};
}

Geometry CapsuleCollider::ScaledGeometry() const {
    const Vec3 scale = transform().WorldScale();
    return {Geometry::Kind::Capsule, UprightSize(radius, height, scale), centre * scale};
}

Geometry CylinderCollider::ScaledGeometry() const {
    const Vec3 scale = transform().WorldScale();
    return {Geometry::Kind::Cylinder, UprightSize(radius, height, scale), centre * scale};
}

Geometry MeshCollider::ScaledGeometry() const {
    const Vec3 scale = transform().WorldScale();
    // Solid drops the signs, and this puts them back so that a mirrored mesh stays mirrored: scale
    // (-2, 0, 1) ends as (-2, 0.001, 1).
    const Vec3 mirroring = glm::mix(kOne, -kOne, glm::lessThan(scale, kZero));
    return {convex ? Geometry::Kind::Hull : Geometry::Kind::Triangles, Solid(scale) * mirroring, kZero, mesh};
}

}  // namespace kb
