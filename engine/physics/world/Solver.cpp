#include "engine/physics/world/Solver.h"

#include <algorithm>

#include "engine/physics/world/Seams.h"

namespace kb::physics {
namespace {

constexpr float kSlowestBounce = 0.5f;
constexpr float kSlowestSlide = 0.2f;

bool IsSteered(const Shape& shape) {
    return shape.body && shape.body->IsSteered();
}

bool IsLoose(const Shape& shape) {
    return shape.body && shape.body->IsDynamic() && !shape.body->IsSteered();
}

// Friction across the slide as well as against it would make a puck veer.
void RubAgainstSlide(btManifoldPoint& point, Vec3 slide) {
    if (Length(slide) < kSlowestSlide) return;
    point.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
    point.m_lateralFrictionDir1 = ToBullet(Normalized(slide));
    point.m_lateralFrictionDir2 = ToBullet(kZero);
}

}  // namespace

Solver::Solver() {
    tuning_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
    tuning_.m_linearSlop = kRestingDepth;
    tuning_.m_restitutionVelocityThreshold = kSlowestBounce;
    // Overlaps of any depth are undone by moving the bodies, which gives them no speed.
    tuning_.m_splitImpulsePenetrationThreshold = 0;
    tuning_.m_erp2 = 0.6f;
    tuning_.m_leastSquaresResidualThreshold = 1e-10f;
}

// A request moves a body without giving it speed, even when a wall stops it. So a steered body goes where a run with
// the requests takes it, and keeps the velocity of a run without them.
void Solver::Solve(const Problem& problem) {
    std::vector<std::pair<Body*, Twist>> kept;
    if (std::any_of(problem.bodies.begin(), problem.bodies.end(), [](Body* body) { return body->IsSteered(); })) {
        Run(problem, false);
        for (Body* body : problem.bodies) {
            if (body->IsSteered()) kept.emplace_back(body, body->SolvedVelocity());
        }
    }
    Run(problem, true);
    for (Body* body : problem.bodies) {
        if (body->IsDynamic()) body->velocity = body->SolvedVelocity();
    }
    for (const auto& [body, velocity] : kept) body->velocity = velocity;

    for (std::size_t i = 0; i < problem.pairs.size(); ++i) {
        for (btManifoldPoint& point : problem.pairs[i]->points) point.m_appliedImpulse = 0;
        for (int j = 0; j < manifolds_[i].getNumContacts(); ++j) {
            const btManifoldPoint& solved = manifolds_[i].getContactPoint(j);
            problem.pairs[i]->points[solved.m_index0].m_appliedImpulse = solved.m_appliedImpulse;
        }
    }
}

void Solver::Run(const Problem& problem, bool withRequests) {
    std::vector<btCollisionObject*> bodies;
    for (Body* body : problem.bodies) {
        body->Load(withRequests);
        bodies.push_back(&body->solverBody);
    }
    std::vector<btPersistentManifold*> manifolds;
    if (manifolds_.size() < problem.pairs.size()) manifolds_.resize(problem.pairs.size());
    for (Pair* pair : problem.pairs) {
        manifolds.push_back(&manifolds_[manifolds.size()]);
        Describe(*pair, withRequests, problem.seconds, *manifolds.back());
    }
    std::vector<btTypedConstraint*> joints;
    for (Joint* joint : problem.joints) joints.push_back(&joint->Load());

    tuning_.m_timeStep = problem.seconds;
    solver_.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), joints.data(), static_cast<int>(joints.size()), tuning_,
                       nullptr, nullptr);
}

void Solver::Describe(const Pair& pair, bool withRequests, float seconds, btPersistentManifold& manifold) {
    manifold.setNumContacts(0);
    manifold.setBodies(pair.a.body ? &pair.a.body->solverBody : &ground_,
                       pair.b.body ? &pair.b.body->solverBody : &ground_);
    manifold.setContactProcessingThreshold(kUnlimited);
    if (pair.isSeam) return;

    // A requested move is not slowed by the floor, nor thrown back by a wall.
    const bool steered = withRequests && (IsSteered(pair.a) || IsSteered(pair.b));
    const bool bounces = !steered || IsLoose(pair.a) || IsLoose(pair.b);
    const float friction = steered ? 0 : (pair.a.collider.friction + pair.b.collider.friction) / 2;
    const float bounciness = bounces ? std::max(pair.a.collider.bounciness, pair.b.collider.bounciness) : 0;

    for (std::size_t i = 0; i < pair.points.size(); ++i) {
        if (IsMeshSeam(pair, pair.points[i])) continue;
        btManifoldPoint point = pair.points[i];
        point.m_index0 = static_cast<int>(i);
        point.m_combinedFriction = friction;
        point.m_combinedRestitution = 0;
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        const Vec3 velocity = pair.RelativeVelocity(FromBullet(point.m_positionWorldOnB));
        const float closing = Dot(velocity, normal);
        if (!IsSteered(pair.a) && !IsSteered(pair.b)) RubAgainstSlide(point, velocity - normal * closing);
        if (bounciness > 0 && closing > kSlowestBounce && closing * seconds > point.getDistance()) {
            // Bullet would take a gap off the speed of the bounce, and add an overlap to its height.
            point.m_combinedRestitution = bounciness;
            point.setDistance(-kRestingDepth);
        }
        manifold.addManifoldPoint(point, /*isPredictive=*/true);
    }
}

}  // namespace kb::physics
