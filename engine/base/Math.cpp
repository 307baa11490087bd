/*
 * Builds vector, angle and rotation helpers on glm. Normalized turns a vector without a usable
 * direction into exactly zero, and AngleAxis and LookRotation compare with kZero to choose their
 * fallback. FromEuler and ToEuler share one order of axes, so a change to one needs the same
 * change in the other.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace kb {
namespace {

constexpr float kShortest = 1e-5f;

// Rounding noise just below zero reads as 0, not as 359.9999.
float WrapDegrees(double radians) {
    const double degrees = radians * 180 / 3.141592653589793;
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kShortest ? v / length : Vec2{0, 0};
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortest ? v / length : kZero;
}

Vec3 ClampLength(Vec3 v, float longest) {
    return Length(v) > longest ? Normalized(v) * longest : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return lengths > 1e-12f ? Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1))) : 0;
}

float DeltaAngle(float from, float to) {
    // fmod keeps the sign: from 350 to 10 leaves -340, which becomes 20. A half turn comes out as
    // 180, not -180.
    const float turn = std::fmod(to - from, 360.0f);
    return turn > 180 ? turn - 360 : turn <= -180 ? turn + 360 : turn;
}

float Heading(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q) {
    return IsFinite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // m[2] is where +z ends up, so this is the length of its shadow on the ground: near 0 means
    // looking straight up or down.
    const double level = std::hypot(m[2].x, m[2].z);
    const float x = WrapDegrees(std::atan2(-m[2].y, level));
    // Straight up or down, y and z turn about the same line: y takes all of it.
    if (level < 1e-4) return {x, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat fallback) {
    forward = Normalized(forward);
    if (forward == kZero) return fallback;
    Vec3 right = Normalized(Cross(up, forward));
    // `up` was zero or parallel to `forward`, so another one is needed. Looking straight up it is
    // -z, which makes `right` +x, just as if the view had tilted up from +z.
    if (right == kZero) right = Normalized(Cross(std::abs(forward.y) > 0.9f ? kForward * -forward.y : kUp, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes means that a point is scaled first, then turned, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace kb
