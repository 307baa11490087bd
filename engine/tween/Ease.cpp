/*
 * Maps a linear fraction of a loop to eased progress, with both ends pinned and some curves
 * leaving the range from 0 to 1 in between.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Math.h"

namespace kb {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until t reaches about 0.63, which is the pull backwards, and exactly 1 at t = 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each a quarter as high as the one before.
float OutBounce(float t) {
    // Stretched so that the parabolas meet at x = 1, 2 and 2.5, each at level 1, and the last one
    // ends at 2.75.
    const float x = t * 2.75f;
    const auto hop = [x](float apex, float level) { return (x - apex) * (x - apex) + level; };
    if (x < 1) return hop(0, 0);
    if (x < 2) return hop(1.5f, 0.75f);
    if (x < 2.5f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are settled before the formulas, as OutElastic would give about 1.0005 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace kb
