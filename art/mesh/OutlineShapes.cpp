// The shapes of MeshBuilder that are made from outlines.
#include <algorithm>
#include <cmath>

#include "art/mesh/MeshBuilder.h"
#include "art/mesh/Polygon.h"
#include "art/mesh/Spline.h"
#include "art/mesh/Surface.h"

namespace kb::art {
namespace {

// About 41 degrees. The 18 degree bends of a 20-point circle stay smooth, and a square's corners
// count as sharp.
constexpr float kCosineOfCrease = 0.75f;
// Takes an outline's y to z, and its -z up.
constexpr Vec3 kLaidFlat{90, 0, 0};

struct RimPoint {
    Vec2 position;
    Vec2 growth;  // Where a bevel of 1 takes it.
    Vec2 normal;
};

// The outward side, since the loops from Polygon run with the solid on their left. For a hole that
// is into the opening.
Vec2 RightOf(Vec2 along) {
    return {along.y, -along.x};
}

// Gentle bends are smooth, sharp outer corners are rounded by the bevel, and sharp inner ones are mitred.
std::vector<RimPoint> Rim(const Outline& loop) {
    std::vector<RimPoint> rim;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 point = loop[i];
        const Vec2 in = point - loop[(i + loop.size() - 1) % loop.size()], out = loop[(i + 1) % loop.size()] - point;
        const Vec2 before = Normalized(RightOf(in)), after = Normalized(RightOf(out));
        const float cosine = glm::dot(before, after);
        // Moving by this shifts both adjoining edges outwards by exactly 1: a right angle gives a
        // diagonal of (1, 1). The lower limit on the divisor keeps a needle-sharp corner from
        // shooting far out.
        const Vec2 mitre = (before + after) / std::max(1 + cosine, 0.3f);
        if (cosine > kCosineOfCrease) {
            // The longer side counts for more, which keeps a straight wall flat beside a round corner.
            rim.push_back({point, mitre, Normalized(RightOf(in + out))});
        } else if (Wedge(in, out) > 0) {
            // A left turn is an outer corner. Its three points share a position but grow apart, so
            // the bevel opens them into a rounded edge.
            for (const Vec2& normal : {before, Normalized(mitre), after}) rim.push_back({point, normal, normal});
        } else {
            // Both points grow alike and stay together, while their separate normals keep the fold
            // hard.
            for (const Vec2& normal : {before, after}) rim.push_back({point, mitre, normal});
        }
    }
    return rim;
}

// Builds rings from the +z face down to the -z face, the order in which JoinRings turns an
// anticlockwise loop's wall outwards. The wall meets the faces at the outline itself and swells
// beyond it by `bevel` in between, so a bevelled solid is wider than its outline.
void AddWall(Surface& surface, const Outline& loop, float depth, float bevel) {
    const std::vector<RimPoint> rim = Rim(loop);
    const int segments = bevel > 0 ? surface.Segments(bevel, 90) : 0, first = surface.NextIndex();
    for (const int side : {1, -1}) {
        for (int step = 0; step <= segments; ++step) {
            // With depth 1, bevel 0.1 and 2 segments, the rings lie at z 0.5, 0.47, 0.4, -0.4,
            // -0.47 and -0.5. Without a bevel the angle is 0, leaving one ring at either face.
            const float angle = kPi / 2 * (side > 0 ? segments - step : -step) / std::max(segments, 1);
            // The cosine of a quarter turn can round to just below zero, which would tip the point
            // inwards.
            const float out = std::max(std::cos(angle), 0.0f), along = std::sin(angle);
            const float z = side * (depth / 2 - bevel) + along * bevel;
            for (const RimPoint& point : rim) {
                surface.AddPoint({point.position + point.growth * (out * bevel), z}, {point.normal * out, along});
            }
        }
    }
    surface.JoinRings(first, static_cast<int>(rim.size()));
}

// `side` is 1 for a face towards +z, and -1 for one towards -z.
void AddFace(Surface& surface, const Polygon::Triangulation& face, float z, float side) {
    const int first = surface.NextIndex();
    for (const Vec2& point : face.points) surface.AddPoint({point, z}, {0, 0, side});
    for (const auto& [a, b, c] : face.triangles) {
        // The triangles come anticlockwise, facing +z, so the other face needs two corners
        // swapped.
        surface.AddTriangle(first + a, first + (side > 0 ? b : c), first + (side > 0 ? c : b));
    }
}

}  // namespace

void MeshBuilder::Extrude(const Outline& outline, float depth, float bevel, Paint paint, const Pose& pose,
                          const std::vector<Outline>& holes) const {
    Surface surface = Begin(paint, pose);
    const Polygon polygon(outline, holes);
    const Polygon::Triangulation face = polygon.Triangulate();
    for (const float side : {1.0f, -1.0f}) AddFace(surface, face, side * depth / 2, side);
    // Limiting the bevel to half the depth keeps the two rounded edges from passing each other.
    for (const Outline& loop : polygon.Loops()) AddWall(surface, loop, depth, std::min(bevel, depth / 2));
}

void MeshBuilder::Slab(const Outline& outline, float height, float bevel, Paint paint, const Pose& pose,
                       const std::vector<Outline>& holes) const {
    // Lowered by half its height, so that the top face lies at the pose's own level and the slab
    // hangs beneath it.
    At(pose).Extrude(outline, height, bevel, paint, {{0, -height / 2, 0}, kLaidFlat}, holes);
}

void MeshBuilder::Patch(const Outline& outline, Paint paint, const Pose& pose,
                        const std::vector<Outline>& holes) const {
    Surface surface = At(pose).WithoutShadow().Begin(paint, {.euler = kLaidFlat});
    // The side facing -z is the one that kLaidFlat turns up.
    AddFace(surface, Polygon(outline, holes).Triangulate(), 0, -1);
}

void MeshBuilder::Tile(Vec2 size, Paint paint, const Pose& pose) const {
    const Vec2 half = size / 2.0f;
    Patch({-half, {half.x, -half.y}, half, {-half.x, half.y}}, paint, pose);
}

void MeshBuilder::Ribbon(const std::vector<Vec2>& points, float width, Paint paint, const Pose& pose) const {
    Surface surface = WithoutShadow().Begin(paint, pose);
    const std::vector<Vec2> curve = Spline(points, 6);
    const int last = static_cast<int>(curve.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The direction comes from the neighbours on both sides, or from the one there is at an
        // end.
        const Vec2 across = Normalized(RightOf(curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)])) * (width / 2);
        const int left = surface.AddPoint({curve[i].x - across.x, 0, curve[i].y - across.y}, kUp);
        const int right = surface.AddPoint({curve[i].x + across.x, 0, curve[i].y + across.y}, kUp);
        if (i == 0) continue;
        // Points are added in pairs, so two indices back is the same edge at the previous step.
        surface.AddTriangle(left - 2, left, right - 2);
        surface.AddTriangle(right - 2, left, right);
    }
}

}  // namespace kb::art
