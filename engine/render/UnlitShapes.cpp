/*
 * Builds the triangles for the sky, trails and blob shadows on the CPU, afresh with each call.
 * Trails become ribbons across their points. For a blob shadow, the caster's rounded bounds give
 * its size, a search through the list finds the highest floor below its centre, and a fading disc
 * is laid just above that floor.
 */
#include "engine/render/UnlitShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Trail.h"
#include "engine/scene/LiveList.h"

namespace kb::render {
namespace {

constexpr Color kBlobColor = Hex(0x1B2F80, 0.36f);
constexpr int kBlobSides = 14;
constexpr float kBlobLift = 0.06f;  // Clears the markings on a floor.
constexpr float kWidestBlob = 5;    // As a radius. Anything wider is a platform, not a piece.
constexpr float kNarrowestFloor = 0.9f;
constexpr float kLongestDrop = 15;

void AddRibbon(UnlitTriangles& triangles, const Trail& trail, const Camera& camera) {
    // A copy, as the newest point may be moved below. An age of 0 marks a point added in this
    // frame.
    std::vector<Trail::Point> points = trail.Points();
    // Physics draws an object between two steps, a little behind the point that it left in this frame.
    if (!points.empty() && points.back().age == 0) points.back().position = trail.transform().Position();

    const Vec3 facing = trail.flat ? kUp : camera.transform().Forward();
    UnlitVertex lastLeft, lastRight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Trail::Point& point = points[i];
        const bool joined = i > 0 && point.joined;
        const bool goesOn = i + 1 < points.size() && points[i + 1].joined;
        // Takes the direction from the neighbours on both sides where they are joined, so that the
        // ribbon bends evenly. With three joined points, the middle one uses points[2] -
        // points[0], the first points[1] - points[0] and the last points[2] - points[1].
        const Vec3 along = points[goesOn ? i + 1 : i].position - points[joined ? i - 1 : i].position;
        // Stays below 1, since points that reach their lifetime are removed as they age.
        const float life = point.age / trail.lifetime;
        const Vec3 side = Normalized(Cross(along, facing)) * Lerp(trail.startWidth, trail.endWidth, life) / 2.0f;
        const Color color = Mix(trail.startColor, trail.endColor, life);
        const UnlitVertex left{point.position - side, color}, right{point.position + side, color};
        if (joined) AddQuad(triangles, lastLeft, lastRight, left, right);
        lastLeft = left;
        lastRight = right;
    }
}

// The height of the triangle straight above or below the point, if it passes there.
std::optional<float> HeightAt(const std::array<Vec3, 3>& corners, Vec3 point) {
    Vec3 weights;
    for (int i = 0; i < 3; ++i) {
        // Twice the area, seen from above, of the triangle between the point and the side opposite
        // corner i. A negative one means that the point is outside, or that the triangle faces the
        // other way. For corners (0, 0, 0), (0, 0, 4) and (4, 2, 0) and a point at x = 1, z = 1,
        // the weights are 8, 4 and 4, and the height is 4 * 2 / 16 = 0.5.
        weights[i] = Cross(corners[(i + 1) % 3] - point, corners[(i + 2) % 3] - point).y;
        if (weights[i] < 0) return std::nullopt;
    }
    return Dot(weights, {corners[0].y, corners[1].y, corners[2].y}) / Dot(weights, kOne);
}

// Loose tiles count, but the parts of a piece leave no spots on each other.
bool CanBeFloor(const Item& item) {
    const Vec3 half = item.bounds.HalfSize();
    // Compares half sizes, so a loose item must be more than 1.8 wide both ways.
    return item.isStatic || std::min(half.x, half.z) > kNarrowestFloor;
}

// Takes each part for an ellipsoid, so that the spot under a rolling ball keeps its size.
Bounds RoundedBounds(const Item& item, const DrawList& list) {
    Bounds whole;
    for (int part = 0; part < item.model->PartCount(); ++part) {
        const Mat4& matrix = list.PlacementOf(item, part).matrix;
        const Bounds& local = item.model->PartBounds(part);
        Vec3 squares = kZero;
        for (int axis = 0; axis < 3; ++axis) {
            // An ellipsoid's half size along a world axis is the root of the summed squares of its
            // scaled axes. For a ball of radius 1 turned by 45 degrees that is sqrt(0.5 + 0.5) =
            // 1, where the corners of a turned box would reach 1.41.
            const Vec3 reach = Vec3(matrix[axis]) * local.HalfSize()[axis];
            squares += reach * reach;
        }
        const Vec3 centre{matrix * Vec4(local.Centre(), 1)};
        whole.Include({centre - glm::sqrt(squares), centre + glm::sqrt(squares)});
    }
    return whole;
}

// The height of the highest floor under a point.
std::optional<float> FloorUnder(Vec3 point, const Item& caster, const DrawList& list) {
    std::optional<float> highest;
    for (const Item& item : list.Items()) {
        // Zero when the point lies over or under the item's bounds, whatever its height. This
        // cheap test spares most items the inverse below.
        const Vec3 outside = Flat(point - glm::clamp(point, item.bounds.low, item.bounds.high));
        if (outside != kZero || &item == &caster || !CanBeFloor(item)) continue;
        const Mat4& toWorld = list.PlacementOf(item).matrix;
        // An item scaled to nothing has no inverse.
        if (glm::determinant(toWorld) == 0) continue;
        // Moving the one point into the item's space is cheaper than moving every floor triangle
        // out of it.
        const Vec3 local{glm::inverse(toWorld) * Vec4(point, 1)};
        for (const auto& floor : item.model->Floors()) {
            const std::optional<float> localHeight = HeightAt(floor, local);
            if (!localHeight) continue;
            const float height = (toWorld * Vec4(local.x, *localHeight, local.z, 1)).y;
            // Floors level with the point or above it do not count.
            if (height < point.y && (!highest || height > *highest)) highest = height;
        }
    }
    return highest;
}

void AddBlob(UnlitTriangles& triangles, Vec3 centre, Vec3 radii, Color color) {
    // Each spoke has an inner point at 0.7 of the radius in full colour and an outer one at 1.1
    // that is fully transparent, which makes the soft edge. Spoke 14 falls on spoke 0 and closes
    // the ring, so a blob takes 14 + 28 = 42 triangles.
    const auto spoke = [&](int side) {
        const float turn = 2 * kPi * static_cast<float>(side) / kBlobSides;
        const Vec3 reach = radii * Vec3(std::cos(turn), 0, std::sin(turn));
        return std::array<UnlitVertex, 2>{
            {{centre + reach * 0.7f, color}, {centre + reach * 1.1f, color.WithAlpha(0)}}};
    };
    for (int side = 0; side < kBlobSides; ++side) {
        const auto from = spoke(side), to = spoke(side + 1);
        triangles.insert(triangles.end(), {{centre, color}, from[0], to[0]});
        AddQuad(triangles, from[0], from[1], to[0], to[1]);
    }
}

}  // namespace

UnlitTriangles SkyGradient(const Camera& camera) {
    // Just short of the cleared depth of 1, so the sky passes GL_LESS where nothing has been drawn
    // and fails behind solids.
    constexpr float kFarthest = 0.9999995f;
    UnlitTriangles triangles;
    AddQuad(triangles, {{-1, -1, kFarthest}, camera.skyBottom}, {{1, -1, kFarthest}, camera.skyBottom},
            {{-1, 1, kFarthest}, camera.skyTop}, {{1, 1, kFarthest}, camera.skyTop});
    return triangles;
}

UnlitTriangles TrailRibbons(const Camera& camera) {
    UnlitTriangles triangles;
    for (const Trail* trail : LiveList<Trail>::All()) AddRibbon(triangles, *trail, camera);
    return triangles;
}

UnlitTriangles BlobShadows(const DrawList& list, const Frustum& view) {
    UnlitTriangles triangles;
    for (const Item& item : list.Items()) {
        if (item.isStatic || !item.castsShadow || !view.Touches(item.bounds)) continue;
        const Bounds body = RoundedBounds(item, list);
        const Vec3 centre = body.Centre(), radii = body.HalfSize();
        if (std::max(radii.x, radii.z) > kWidestBlob) continue;
        const std::optional<float> floor = FloorUnder(centre, item, list);
        // Skips things that rise less than 0.12 above the floor, as the blob at 0.06 would cover
        // or cut through them.
        if (!floor || body.high.y < *floor + 2 * kBlobLift) continue;
        // Fades with the gap below the body: 3 units give 1 - 3 / 15 = 0.8. A body sunk into the
        // floor gets full strength.
        const float strength = 1 - Clamp01((body.low.y - *floor) / kLongestDrop);
        AddBlob(triangles, {centre.x, *floor + kBlobLift, centre.z}, radii,
                kBlobColor.WithAlpha(kBlobColor.a * strength));
    }
    return triangles;
}

}  // namespace kb::render
