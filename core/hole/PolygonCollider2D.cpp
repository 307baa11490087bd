#include "core/hole/PolygonCollider2D.h"

#include <numeric>

namespace kb {
namespace {

// The part of a convex polygon that lies to the left of the line through the two points.
Path2D LeftOf(const Path2D& polygon, Vec2 from, Vec2 to) {
    const auto side = [&](Vec2 p) { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); };
    Path2D kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (side(a) >= 0) kept.push_back(a);
        if (side(a) * side(b) < 0) kept.push_back(Lerp(a, b, side(a) / (side(a) - side(b))));
    }
    return kept;
}

void AddFan(Mesh& mesh, const Path2D& polygon) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec2 point : polygon) mesh.vertices.push_back({.position = {point.x, 0, point.y}});
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i - 1});
    }
}

// One wedge of the outline behind each edge of the hole, as seen from the hole's middle.
void AddRing(Mesh& mesh, const Path2D& outline, const Path2D& hole) {
    const Vec2 middle = std::accumulate(hole.begin(), hole.end(), Vec2(0)) / static_cast<float>(hole.size());
    for (std::size_t i = 0; i < hole.size(); ++i) {
        const Vec2 a = hole[i], b = hole[(i + 1) % hole.size()];
        AddFan(mesh, LeftOf(LeftOf(LeftOf(outline, middle, a), b, middle), b, a));
    }
}

}  // namespace

Path2D PolygonCollider2D::WorldPath(int index) const {
    Path2D path = paths.at(index);
    for (Vec2& point : path) point = Vec2(transform().PointToWorld({point, 0}));
    return path;
}

MeshPtr PolygonCollider2D::CreateMesh() const {
    auto mesh = std::make_shared<Mesh>();
    if (paths.size() > 1) {
        AddRing(*mesh, WorldPath(0), WorldPath(1));
    } else {
        AddFan(*mesh, WorldPath(0));
    }
    return mesh;
}

}  // namespace kb
