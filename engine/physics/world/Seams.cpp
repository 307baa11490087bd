#include "engine/physics/world/Seams.h"

#include <algorithm>

namespace kb::physics {
namespace {

constexpr float kFlush = 0.02f;
constexpr float kSameDirection = 0.999999f;

// A moving shape against a fixed one.
struct Leaning {
    Pair* pair;
    const Shape* mover;
    const Shape* fixed;
    btVector3 point, normal;  // On the fixed shape.
    float distance;
};

bool IsFixed(const Shape& shape) {
    return !shape.body || !shape.body->IsDynamic();
}

bool Hides(const Leaning& surface, const Leaning& edge) {
    if (surface.distance >= edge.distance || surface.distance > kContactReach) return false;
    if (!edge.fixed->IsConvex() || surface.normal.dot(edge.normal) > kSameDirection) return false;
    const btTransform& pose = edge.fixed->Collidable().getWorldTransform();
    const btVector3 top = pose * edge.fixed->Convex().localGetSupportingVertex(surface.normal * pose.getBasis());
    return surface.normal.dot(top - surface.point) < kFlush;
}

}  // namespace

void MarkSeams(const std::vector<Pair*>& pairs) {
    std::vector<Leaning> leanings;
    for (Pair* pair : pairs) {
        const btManifoldPoint& p = *pair->Deepest();
        if (IsFixed(pair->b)) {
            leanings.push_back({pair, &pair->a, &pair->b, p.m_positionWorldOnB, p.m_normalWorldOnB, p.getDistance()});
        } else if (IsFixed(pair->a)) {
            leanings.push_back({pair, &pair->b, &pair->a, p.m_positionWorldOnA, -p.m_normalWorldOnB, p.getDistance()});
        }
        pair->isSeam = false;
    }
    for (const Leaning& edge : leanings) {
        edge.pair->isSeam = std::any_of(leanings.begin(), leanings.end(), [&](const Leaning& surface) {
            return surface.mover == edge.mover && Hides(surface, edge);
        });
    }
}

bool IsMeshSeam(const Pair& pair, const btManifoldPoint& point) {
    if (pair.a.IsConvex() && pair.b.IsConvex()) return false;
    const btManifoldPoint& deepest = *pair.Deepest();
    const btVector3 apart = pair.a.IsConvex() ? point.m_positionWorldOnB - deepest.m_positionWorldOnB
                                              : point.m_positionWorldOnA - deepest.m_positionWorldOnA;
    const float agreement = point.m_normalWorldOnB.dot(deepest.m_normalWorldOnB);
    return agreement > 0.9f && agreement < kSameDirection && std::abs(apart.dot(deepest.m_normalWorldOnB)) < 1e-3f;
}

}  // namespace kb::physics
