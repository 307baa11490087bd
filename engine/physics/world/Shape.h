#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/physics/world/Bullet.h"
#include "engine/physics/world/Track.h"

namespace kb::physics {

class Body;

struct Bounds {
    Vec3 low, high;

    Bounds Grown(float margin) const { return {low - margin, high + margin}; }
    bool Meets(const Bounds& other) const {
        return low.z <= other.high.z && other.low.z <= high.z && low.y <= other.high.y && other.low.y <= high.y &&
               low.x <= other.high.x && other.low.x <= high.x;
    }
};

// A collider as the simulation sees it.
class Shape {
public:
    explicit Shape(Collider& owner);
    ~Shape();

    // Takes over whatever the game has changed in the collider's settings and its transform.
    void FollowCollider();
    // Follows its body within a step, ahead of the transform.
    void Carry(const Placement& from, const Placement& to);
    // Takes the transform's pose as its own doing, and not the game's.
    void AcceptTransform();

    // A mesh collider that has no triangles.
    bool IsEmpty() const { return !form_; }
    bool IsConvex() const { return form_->isConvex(); }
    const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*form_); }
    const btCollisionObject& Collidable() const { return collidable_; }
    const Bounds& WorldBounds() const { return bounds_; }
    // The box around it, along its own axes.
    Vec3 HalfExtent() const { return (localBounds_.high - localBounds_.low) / 2.0f; }
    Placement Middle() const;
    // About its own axes, for a mass of 1.
    Vec3 UnitInertia() const;

    std::optional<Hit> Cast(const Ray& ray, float radius, float length);
    Vec3 ClosestPoint(Vec3 point) const;

    Collider& collider;
    std::uint64_t id = 0;  // Grows with each collider that is switched on, and so gives pairs their order.
    Body* body = nullptr;
    bool isTrigger = false;
    bool changed = true;  // By the game, since the last step.
    int formCount = 0;    // These two grow with each change, so that a pair knows when to look again.
    int poseCount = 0;

private:
    struct MeshData;

    void Rebuild(const Geometry& geometry);
    std::unique_ptr<btCollisionShape> MakeForm() const;
    void Place(const Placement& placement);
    std::optional<Hit> CastAtBox(const Ray& ray, float length) const;

    Geometry geometry_;
    Placement seen_, placement_;
    Bounds localBounds_, bounds_;
    std::unique_ptr<MeshData> meshData_;
    std::unique_ptr<btCollisionShape> form_;
    btCollisionObject collidable_;
};

struct Gap {
    Vec3 point;   // On the second shape.
    Vec3 normal;  // Towards the first.
    float distance = 0;
};

std::optional<Gap> GapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                              const btTransform& poseB);

}  // namespace kb::physics
