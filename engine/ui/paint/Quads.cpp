/*
 * Measures how large an element's units appear on the screen, and tints by height.
 */
#include "engine/ui/paint/Quads.h"

#include "engine/platform/Screen.h"

namespace kb::ui {

Surface::Surface(const Mat4& canvasToClip, const Placement& placement)
    : canvasToClip_(canvasToClip), placement_(placement) {
    const Vec4 centre = ToClip({0, 0});
    if (centre.w <= 0) return;
    const auto pixelsAlong = [&](Vec2 axis) {
        const Vec4 step = canvasToClip * Vec4(axis, 0, 0);
        // The slope of the perspective divide at the centre. Clip space is 2 wide, hence the half.
        return Length((Vec2(step) - Vec2(centre) * step.w / centre.w) / centre.w * screen::Size() / 2.0f);
    };
    // The geometric mean: 4 and 1 give 2.
    pixelsPerUnit_ = std::sqrt(pixelsAlong(placement.axes[0]) * pixelsAlong(placement.axes[1]));
}

Color TintAt(Color color, const std::optional<Gradient>& gradient, float height) {
    return gradient ? color * Mix(gradient->bottom, gradient->top, height) : color;
}

}  // namespace kb::ui
