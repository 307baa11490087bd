#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees unless their name says otherwise.
namespace kb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// The fraction is held between 0 and 1.
template <class T>
constexpr T Lerp(T from, T to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(b - a);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
// The vector's shadow on the ground.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float longest);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
// From 0 to 180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
// The turn about +y that takes +z to this direction, from -180 to 180.
float Heading(Vec3 direction);
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

Quat AngleAxis(float degrees, Vec3 axis);
// Applied z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each in [0, 360), with x in [0, 90] or [270, 360).
Vec3 ToEuler(Quat rotation);
// A zero direction gives `fallback`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp, Quat fallback = kNoRotation);
Quat Slerp(Quat from, Quat to, float fraction);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace kb
