/*
 * Builds boxes along the axes and tests them against the six planes of a projection. Include grows
 * a box and Transformed gives the box around its moved corners. Touches may pass a box just
 * outside a corner of the view, but drops none that is in view.
 */
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace kb::render {

// A box along the axes. The default holds nothing.
struct Bounds {
    // Low starts above high, so the first Include takes the other box as it is.
    Vec3 low{1e30f};
    Vec3 high{-1e30f};

    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 HalfSize() const { return (high - low) / 2.0f; }
    float Radius() const { return Length(HalfSize()); }

    void Include(const Bounds& other) { *this = {glm::min(low, other.low), glm::max(high, other.high)}; }
    bool Reaches(Vec3 point, float range) const { return Distance(glm::clamp(point, low, high), point) < range; }

    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 centre{matrix * Vec4(Centre(), 1)};
        Vec3 half = kZero;
        // A half size of (1, 2, 0) turned a quarter about z becomes (2, 1, 0).
        for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * HalfSize()[axis];
        return {centre - half, centre + half};
    }
};

// What a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& toClipSpace) {
        const Mat4 rows = glm::transpose(toClipSpace);
        for (int axis = 0; axis < 3; ++axis) {
            // Inside the view -w <= x <= w, so w + x and w - x are both at least 0.
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool Touches(const Bounds& bounds) const {
        for (const Vec4& plane : planes_) {
            const float reach = Dot(glm::abs(Vec3(plane)), bounds.HalfSize());
            if (Dot(Vec3(plane), bounds.Centre()) + plane.w + reach < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace kb::render
