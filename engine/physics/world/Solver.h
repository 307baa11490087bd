#pragma once

#include <vector>

#include "engine/physics/world/Joint.h"
#include "engine/physics/world/Pair.h"

namespace kb::physics {

// Works out how the bodies that are awake move in one substep.
class Solver {
public:
    struct Problem {
        std::vector<Body*> bodies;  // Awake, or kinematic.
        std::vector<Pair*> pairs;
        std::vector<Joint*> joints;
        float seconds = 0;
    };

    Solver();
    void Solve(const Problem& problem);
    // Stands in for every collider that has no body.
    btRigidBody& Ground() { return ground_; }

private:
    void Run(const Problem& problem, bool withRequests);
    void Describe(const Pair& pair, bool withRequests, float seconds, btPersistentManifold& manifold);

    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo tuning_;
    btRigidBody ground_{0, nullptr, nullptr};
    std::vector<btPersistentManifold> manifolds_;
};

}  // namespace kb::physics
