/*
 * Cuts an outline with holes into triangles by clipping ears. The constructor drops repeated
 * points and winds each loop so that the solid is on its left, which the later side tests depend
 * on. Triangulate then threads the holes into the outline through slits, making one loop, and cuts
 * off corners until fewer than three are left. Its triangles index the joined points, in which the
 * ends of a slit appear twice.
 */
#include "art/mesh/Polygon.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kb::art {
namespace {

constexpr float kSamePoint = 1e-5f;

Outline Wound(const Outline& outline, bool anticlockwise) {
    Outline loop;
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // Adds up twice the signed area, which is positive for an anticlockwise loop: 2 for a unit
        // square.
        area += Wedge(outline[i], next);
        // Compares with the next point around the loop, so a last point that repeats the first is
        // dropped too.
        if (Length(next - outline[i]) > kSamePoint) loop.push_back(outline[i]);
    }
    if ((area > 0) != anticlockwise) std::reverse(loop.begin(), loop.end());
    return loop;
}

float Side(Vec2 from, Vec2 to, Vec2 point) {
    return Wedge(to - from, point - from);
}

bool Crosses(const Outline& loop, Vec2 from, Vec2 to) {
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        // Edges that end at either end of the slit touch it without blocking it. The exact
        // comparison also catches the copies left by earlier slits.
        if (a == from || a == to || b == from || b == to) continue;
        // The first test includes zero, so a slit that would run through a corner counts as
        // crossing.
        if (Side(from, to, a) * Side(from, to, b) <= 0 && Side(a, b, from) * Side(a, b, to) < 0) return true;
    }
    return false;
}

// Whether the way from a corner to the point begins inside the solid.
bool Faces(const Outline& loop, size_t corner, Vec2 point) {
    const Vec2 before = loop[(corner + loop.size() - 1) % loop.size()], after = loop[(corner + 1) % loop.size()];
    const bool leftOfFirst = Side(before, loop[corner], point) > 0, leftOfSecond = Side(loop[corner], after, point) > 0;
    // At an outer corner the solid is to the left of both edges. At an inner corner being left of
    // either one is enough.
    return Side(before, loop[corner], after) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

// Makes the hole part of the loop, along a slit from its first point to the nearest corner on its right.
void Join(Outline& loop, const Outline& hole) {
    size_t nearest = 0;
    float shortest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < loop.size(); ++i) {
        const float distance = Length(loop[i] - hole[0]);
        if (distance >= shortest || loop[i].x < hole[0].x) continue;
        if (!Faces(loop, i, hole[0]) || Crosses(loop, hole[0], loop[i])) continue;
        nearest = i;
        shortest = distance;
    }
    Outline detour = hole;
    // Walks round the hole and back along the slit: loop A B C with hole P Q R joined at B becomes
    // A B P Q R P B C.
    detour.push_back(hole[0]);
    detour.push_back(loop[nearest]);
    loop.insert(loop.begin() + nearest + 1, detour.begin(), detour.end());
}

// Holes are joined from right to left, so that no slit runs through one that is still to come.
Outline JoinAll(const std::vector<Outline>& loops) {
    std::vector<Outline> holes(loops.begin() + 1, loops.end());
    for (Outline& hole : holes) {
        const auto rightmost = std::max_element(hole.begin(), hole.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        // Join starts its slit at hole[0], and the sort below compares that same point.
        std::rotate(hole.begin(), rightmost, hole.end());
    }
    std::stable_sort(holes.begin(), holes.end(), [](const Outline& a, const Outline& b) { return a[0].x > b[0].x; });
    Outline loop = loops[0];
    // Holes already joined are part of the loop by now, so a later one may be linked to their
    // corners.
    for (const Outline& hole : holes) Join(loop, hole);
    return loop;
}

bool IsEar(const std::vector<Vec2>& points, const std::vector<int>& left, Vec2 a, Vec2 b, Vec2 c) {
    return Side(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](int index) {
               const Vec2 p = points[index];
               // Points at the same place as a corner are ignored, because slits repeat positions.
               // Points on the triangle's edges do block it, with a little slack along c to a, the
               // edge that the cut would leave behind.
               return Side(c, a, p) >= -kSamePoint * kSamePoint && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 && p != a &&
                      p != b && p != c;
           });
}

}  // namespace

Polygon::Polygon(const Outline& outline, const std::vector<Outline>& holes) : loops_{Wound(outline, true)} {
    for (const Outline& hole : holes) {
        // A hole reduced to fewer than three points has no area and is left out. The outline
        // always stays first, as JoinAll expects.
        if (Outline loop = Wound(hole, false); loop.size() >= 3) loops_.push_back(std::move(loop));
    }
}

Polygon::Triangulation Polygon::Triangulate() const {
    Triangulation result{.points = JoinAll(loops_), .triangles = {}};
    const std::vector<Vec2>& points = result.points;
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // `at` also moves on after a cut, which spreads the cuts around the loop. A square gives (3,
    // 0, 1), skips corner 1, then gives (1, 2, 3).
    for (size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const bool isEar = IsEar(points, left, points[a], points[b], points[c]);
        // A whole lap without an ear leaves only a line, or an outline that crosses itself: drop a corner and go on.
        if (!isEar && ++misses <= left.size()) continue;
        if (isEar) result.triangles.push_back({a, b, c});
        left.erase(left.begin() + at);
        misses = 0;
    }
    return result;
}

}  // namespace kb::art
