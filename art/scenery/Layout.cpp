/*
 * Provides the plane geometry for laying out scenery: cutting a line into stretches, offsetting
 * and moving outlines, and measuring how far a point is from one. The functions keep no state and
 * return new values, so their results can be chained, as in Moved(Grown(lake, 5.2f), {0, 2}).
 */
#include "art/scenery/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/mesh/Polygon.h"

namespace kb::art {
namespace {

constexpr float kSharpCorner = 35;

// Appends equal stretches along a run that has no sharp corner.
void DivideRun(const Course& run, float length, std::vector<Stretch>& stretches) {
    std::vector<float> reached{0};
    for (size_t i = 1; i < run.size(); ++i) reached.push_back(reached.back() + Length(run[i] - run[i - 1]));
    // Rounds to the nearest whole number, at least one: a run of 10 with a length of 3 gives three
    // stretches of 3.33.
    const int count = std::max(1, static_cast<int>(std::lround(reached.back() / length)));
    Vec2 from = run.front();
    size_t next = 1;
    for (int i = 1; i <= count; ++i) {
        const float goal = reached.back() * i / count;
        while (next + 1 < run.size() && reached[next] < goal) ++next;
        const Vec2 to =
            Lerp(run[next - 1], run[next], (goal - reached[next - 1]) / (reached[next] - reached[next - 1]));
        stretches.push_back({from, to});
        from = to;
    }
}

}  // namespace

Course Closed(Outline outline) {
    if (!outline.empty()) outline.push_back(outline.front());
    return outline;
}

Pose Stretch::Middle(float y) const {
    return Spot(OnGround((from + to) / 2.0f, y), 1, Heading(OnGround(to - from)));
}

std::vector<Stretch> Divide(const Course& course, float length) {
    std::vector<Stretch> stretches;
    Course run;
    for (const Vec2& point : course) {
        // Drops a point that repeats the last one, because DivideRun divides by the distance
        // between neighbours.
        if (!run.empty() && Normalized(point - run.back()) == Vec2(0)) continue;
        if (run.size() > 1 &&
            AngleBetween(OnGround(run.back() - run[run.size() - 2]), OnGround(point - run.back())) > kSharpCorner) {
            DivideRun(run, length, stretches);
            // The corner point ends one run and starts the next, so the stretches meet there.
            run = {run.back()};
        }
        run.push_back(point);
    }
    if (run.size() > 1) DivideRun(run, length, stretches);
    return stretches;
}

Outline Grown(const Outline& outline, float distance) {
    const Outline loop = Polygon(outline, {}).Loops().front();
    Outline grown;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 in = Normalized(loop[i] - loop[(i + loop.size() - 1) % loop.size()]);
        const Vec2 out = Normalized(loop[(i + 1) % loop.size()] - loop[i]);
        // At a right angle the divisor is 1 and (1, 0) + (0, 1) gives (1, 1), which moves both
        // sides by the full distance. The floor of 0.3 shortens the tips where the line turns by
        // more than about 134 degrees.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        grown.push_back(loop[i] + Vec2{mitre.y, -mitre.x} * distance);
    }
    return grown;
}

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

float DistanceOutside(const Outline& outline, Vec2 point) {
    // Holds a squared distance until the end. For an empty outline the loop does not run, and the
    // result is a huge positive number, as if the point were far outside.
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
        const Vec2 side = outline[i] - outline[before], offset = point - outline[before];
        const Vec2 away = offset - side * Clamp01(glm::dot(offset, side) / std::max(glm::dot(side, side), 1e-9f));
        nearest = std::min(nearest, glm::dot(away, away));
        // An end counts as above only when strictly higher, so a corner at exactly the point's
        // height is not counted twice.
        const bool straddles = (outline[before].y > point.y) != (outline[i].y > point.y);
        if (straddles && (Wedge(side, offset) > 0) == (side.y > 0)) inside = !inside;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace kb::art
