/*
 * Samples a cubic curve that passes through each given point, with slopes taken from the
 * neighbouring points.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace kb::art {

// A smooth curve through the points, with `steps` pieces from each to the next.
template <class Point>
std::vector<Point> Spline(const std::vector<Point>& points, int steps) {
    // Two points need no curve, so they come back as they are, without being divided.
    if (points.size() < 3) return points;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        const Point from = points[i], to = points[i + 1];
        const Point leaving = (to - points[std::max(i - 1, 0)]) / 2.0f;
        const Point arriving = (points[std::min(i + 2, last)] - from) / 2.0f;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, u = 1 - t;
            // At t = 0 this is exactly `from`. t never reaches 1, because the next piece starts
            // there, and the last point is added after the loop. Three points with 6 steps give
            // 13.
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * u - arriving * t) * (t * u));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace kb::art
