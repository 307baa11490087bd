/*
 * Keeps the window's size and derives from it the largest centred picture whose shape is allowed
 * or kept.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <optional>

namespace kb::screen {
namespace {

Vec2 window{1280, 720};
std::optional<float> keptAspect;
float pixelsPerPoint = 1;

}  // namespace

float Aspect() {
    return keptAspect.value_or(Clamp(window.x / window.y, kNarrowest, kWidest));
}

Vec2 Size() {
    // A window of 3000 by 1000 is too wide at 3 to 1: the picture becomes 2333 by 1000, with its
    // origin at x 333.
    const Vec2 largest{window.y * Aspect(), window.x / Aspect()};
    return glm::max(glm::round(glm::min(window, largest)), 1.0f);
}

Vec2 WindowSize() {
    return window;
}

Vec2 Origin() {
    return glm::floor((window - Size()) / 2.0f);
}

float PixelsPerPoint() {
    return pixelsPerPoint;
}

void SetWindowSize(int width, int height) {
    window = {std::max(width, 1), std::max(height, 1)};
}

void SetPixelsPerPoint(float pixels) {
    pixelsPerPoint = pixels > 0 ? pixels : 1;
}

void KeepShape(bool keep) {
    // Let go first, so that Aspect measures the window as it is now.
    keptAspect.reset();
    if (keep) keptAspect = Aspect();
}

}  // namespace kb::screen
