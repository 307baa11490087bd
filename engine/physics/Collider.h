#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Geometry.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

namespace kb {
namespace physics {
class Shape;
}

// A solid or sensing shape. It follows its object's scale, its own switch and its settings during play.
// Without a body on or above its object it stands still, unless its transform is written.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    float friction = 0.6f;  // A contact takes the mean of its two sides, and the greater bounciness.
    float bounciness = 0;

    // For building: `object.Add<SphereCollider>({.radius = 2}).AsTrigger()`.
    Collider& AsTrigger();
    Collider& WithSurface(float surfaceFriction, float surfaceBounciness);

    // The nearest on or above its object.
    Ref<RigidBody> Body() const;
    // The object of its body, or its own if it has none.
    Object& BodyObject() const;
    // A point inside is its own nearest. A mesh that is not convex answers with the box around it.
    Vec3 ClosestPoint(Vec3 point) const;
    // The box around it along the world's axes, at its present pose. Holds nothing for a mesh without triangles.
    render::Bounds WorldBounds() const;

    // Its settings at its object's present scale.
    virtual physics::Geometry ScaledGeometry() const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<physics::Shape> shape_;
};

struct BoxShape {
    Vec3 size = kOne;
    Vec3 centre = kZero;
};
class BoxCollider : public ComponentWith<BoxShape, Collider> {
public:
    physics::Geometry ScaledGeometry() const override;
};

// Scales with the longest of its object's axes.
struct SphereShape {
    float radius = 0.5f;
    Vec3 centre = kZero;
};
class SphereCollider : public ComponentWith<SphereShape, Collider> {
public:
    physics::Geometry ScaledGeometry() const override;
};

// Upright in its object's frame.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2;  // From tip to tip.
    Vec3 centre = kZero;
};
class CapsuleCollider : public ComponentWith<CapsuleShape, Collider> {
public:
    physics::Geometry ScaledGeometry() const override;
};

// Upright in its object's frame: pucks, pawns, round tables.
struct CylinderShape {
    float radius = 0.5f;
    float height = 1;
    Vec3 centre = kZero;
};
class CylinderCollider : public ComponentWith<CylinderShape, Collider> {
public:
    physics::Geometry ScaledGeometry() const override;
};

struct MeshShape {
    MeshPtr mesh;
    bool convex = false;  // A simplified hull of the mesh. Only a convex one can belong to a dynamic body.
};
class MeshCollider : public ComponentWith<MeshShape, Collider> {
public:
    physics::Geometry ScaledGeometry() const override;
};

struct Contact {
    Vec3 point;
    Vec3 normal;  // From the other collider towards the own one.
};

// One pair of colliders, as one of its sides sees it.
struct Collision {
    Ref<Collider> ownCollider;
    Ref<Collider> collider;
    Ref<Object> object;             // The other side: the object of its body, or of its collider if it has none.
    std::vector<Contact> contacts;  // At least one, except on exit.
    Vec3 relativeVelocity;          // The other's less the own, before they met.

    Vec3 Point() const { return contacts.at(0).point; }
    Vec3 Normal() const { return contacts.at(0).normal; }
};

}  // namespace kb
