#pragma once

#include <vector>

#include "art/mesh/Outline.h"
#include "engine/scene/Transform.h"

// Laying things out on the ground, where a Vec2 is (x, z).
namespace kb::art {

// The step by which one marking lies above another.
inline constexpr float kLayer = 0.015f;

inline Vec3 OnGround(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

// `AddPine(mesh, Spot({24, 0, 9}, 1.3f))`
inline Pose Spot(Vec3 position, float scale = 1, float heading = 0) {
    return {position, {0, heading, 0}, Vec3(scale)};
}

// An open line of points; Closed makes one that goes all the way round an outline.
using Course = std::vector<Vec2>;
Course Closed(Outline outline);

struct Stretch {
    Vec2 from;
    Vec2 to;

    float Length() const { return kb::Length(to - from); }
    // At its middle, with +z along it.
    Pose Middle(float y = 0) const;
};

// Cuts a course into stretches of about this length, which never go round a sharp corner.
std::vector<Stretch> Divide(const Course& course, float length);

// Moves every side outwards, or inwards for a negative distance that is less than the radius of its bends.
Outline Grown(const Outline& outline, float distance);
Outline Moved(Outline outline, Vec2 offset);
// How far the point lies outside the outline; negative inside it.
float DistanceOutside(const Outline& outline, Vec2 point);

}  // namespace kb::art
