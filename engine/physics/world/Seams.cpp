/*
 * Keeps a sliding shape from catching on joints between flat fixed surfaces. SmoothSeams works in
 * two passes: the first squares box normals and notes each contact of a mover with a fixed shape,
 * the second compares contacts that share a mover and sets isSeam. IsMeshSeam judges point by
 * point within one pair. Both read Deepest() unchecked, so a pair must have points.
 */
#include "engine/physics/world/Seams.h"

#include <algorithm>

namespace kb::physics {
namespace {

constexpr float kFlush = 0.02f;
constexpr float kNearlySquare = 0.97f;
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

// Tests whether the edge's whole shape stays under the surface's plane, by its farthest vertex
// along the surface normal. With the plane at height 0, a neighbour whose top is at 0.01 is
// hidden, but one at 0.05 is a real step. The strict comparison of distances stops a contact from
// hiding itself, or two from hiding each other.
bool Hides(const Leaning& surface, const Leaning& edge) {
    if (surface.distance >= edge.distance || surface.distance > kContactReach) return false;
    if (!edge.fixed->IsConvex() || surface.normal.dot(edge.normal) > kSameDirection) return false;
    const btTransform& pose = edge.fixed->Collidable().getWorldTransform();
    const btVector3 top = pose * edge.fixed->Convex().localGetSupportingVertex(surface.normal * pose.getBasis());
    return surface.normal.dot(top - surface.point) < kFlush;
}

// Bullet rounds a box's edges, which leaves a groove between two floor tiles. A contact that is nearly with a
// fixed box's face is taken to be exactly that.
void SquareNormals(Pair& pair) {
    const Shape& fixed = IsFixed(pair.a) ? pair.a : pair.b;
    if (!IsFixed(fixed) || fixed.Collidable().getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return;
    const btMatrix3x3& axes = fixed.Collidable().getWorldTransform().getBasis();
    const btVector3 local = pair.Deepest()->m_normalWorldOnB * axes;
    const int face = local.closestAxis();
    // The normal may lean about 14 degrees from the face; beyond that the points keep the normals
    // they came with.
    if (std::abs(local[face]) < kNearlySquare) return;
    const btVector3 square = axes.getColumn(face) * std::copysign(1.0f, local[face]);
    for (btManifoldPoint& point : pair.points) point.m_normalWorldOnB = square;
}

}  // namespace

void SmoothSeams(const std::vector<Pair*>& pairs) {
    std::vector<Leaning> leanings;
    for (Pair* pair : pairs) {
        SquareNormals(*pair);
        const btManifoldPoint& p = *pair->Deepest();
        if (IsFixed(pair->b)) {
            leanings.push_back({pair, &pair->a, &pair->b, p.m_positionWorldOnB, p.m_normalWorldOnB, p.getDistance()});
        } else if (IsFixed(pair->a)) {
            // Negated so that every Leaning's normal points from the fixed shape to the mover.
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
    // The deepest point agrees with itself at about 1, so the upper limit keeps it from being
    // called a seam.
    return agreement > 0.9f && agreement < kSameDirection && std::abs(apart.dot(deepest.m_normalWorldOnB)) < 1e-3f;
}

}  // namespace kb::physics
