#pragma once

#include <memory>
#include <vector>

#include "engine/physics/world/Shape.h"

namespace kb::physics {

// Shapes nearer to each other than this have contact points.
inline constexpr float kContactReach = 0.02f;

// Finds the contact points of two collidables, and remembers them from one look to the next: most shapes yield one
// point at a time, and it takes several to lie flat.
class Touch {
public:
    Touch(const btCollisionObject& a, const btCollisionObject& b) : a_(a), b_(b) {}

    // The normals point from b to a.
    void FindPoints(std::vector<btManifoldPoint>& points);
    // Lets the solver start from what it found for these points the last time.
    void KeepImpulses(const std::vector<btManifoldPoint>& points);
    bool Overlaps();
    // Call it when either has a new shape.
    void Forget();

private:
    struct Release {
        void operator()(btCollisionAlgorithm* algorithm) const;
    };

    void Look();

    const btCollisionObject& a_;
    const btCollisionObject& b_;
    std::unique_ptr<btCollisionAlgorithm, Release> algorithm_;
    btPersistentManifold* manifold_ = nullptr;  // The algorithm's.
};

bool Overlaps(const Shape& shape, Vec3 centre, float radius);

}  // namespace kb::physics
