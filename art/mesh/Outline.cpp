/*
 * Computes flat outlines as loops of points, mostly by turning a unit direction through even steps
 * of a circle and scaling it. The last point joins back to the first without being followed by a
 * copy of it. With positive sizes the loops run anticlockwise, except for the heart, which starts
 * at its notch and runs clockwise.
 */
#include "art/mesh/Outline.h"

#include <algorithm>
#include <cmath>

namespace kb::art {
namespace {

float Turn(int step, int steps) {
    return 2 * kPi * step / steps;
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Outline Circle(float radius, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) outline.push_back(Direction(Turn(i, points)) * radius);
    return outline;
}

Outline RoundedRectangle(Vec2 size, float cornerRadius, int pointsPerCorner) {
    // Held to half the shorter side, so that opposite arcs can't overlap: size (4, 2) with radius
    // 3 gets 1.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const int steps = std::max(pointsPerCorner - 1, 1);
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The diagonal directions only supply signs here. Size (4, 2) with radius 0.5 has its
        // first centre at (1.5, 0.5).
        const Vec2 centre = glm::sign(Direction(Turn(2 * corner + 1, 8))) * (size / 2.0f - radius);
        for (int i = 0; i <= steps; ++i) {
            // Two neighbouring corners both include the angle they share, and the step between
            // their centres draws the straight side.
            outline.push_back(centre + Direction(Turn(corner * steps + i, 4 * steps)) * radius);
        }
    }
    return outline;
}

Outline Superellipse(Vec2 radii, float exponent, int points) {
    Outline outline = Circle(1, points);
    for (Vec2& point : outline) {
        // Divides each unit point by its own superellipse norm. With exponent 4, the point at 45
        // degrees moves from 0.707 to 0.841 on both axes.
        const Vec2 powers = glm::pow(glm::abs(point), Vec2(exponent));
        point *= radii / std::pow(powers.x + powers.y, 1 / exponent);
    }
    return outline;
}

Outline Blob(Vec2 radii, Generator& random, float waviness, int points) {
    const Vec2 phases{random.Float(0, 2 * kPi), random.Float(0, 2 * kPi)};
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float angle = Turn(i, points);
        // Whole numbers of waves per turn let the rim close without a step. The sum stays within
        // 1.55 either way.
        const float wave = std::sin(3 * angle + phases.x) + 0.55f * std::sin(5 * angle + phases.y);
        outline.push_back(Direction(angle) * radii * (1 + waviness * wave));
    }
    return outline;
}

Outline Star(float outerRadius, float innerRadius, int tips) {
    Outline outline;
    for (int i = 0; i < 2 * tips; ++i) {
        outline.push_back(Direction(kPi / 2 + Turn(i, 2 * tips)) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

Outline Heart(float size, int points) {
    Outline heart;
    for (int i = 0; i < points; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's lowest point is y = -17, at half a turn, so the tip lands at -size.
        heart.push_back(Vec2{x, y} * (size / 17));
    }
    return heart;
}

Outline Emblem(int seat, float radius) {
    const std::vector<Outline> emblems{
        Circle(0.9f, 20),
        {{-0.78f, -0.78f}, {0.78f, -0.78f}, {0.78f, 0.78f}, {-0.78f, 0.78f}},
        {{0, 0.95f}, {-0.98f, -0.72f}, {0.98f, -0.72f}},
        Star(1.08f, 0.52f),
    };
    // Throws std::out_of_range for a seat outside 0 to 3.
    Outline outline = emblems.at(seat);
    for (Vec2& point : outline) point *= radius;
    return outline;
}

}  // namespace kb::art
