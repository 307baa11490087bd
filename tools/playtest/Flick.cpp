/*
 * Plays a slingshot drag in stages, one call of Continue per frame. Begin fixes both ends as
 * screen points, so later camera moves do not shift them; Continue then gives the finger its next
 * order and changes stage on what the finger reports.
 */
#include "tools/playtest/Flick.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace kb::playtest {
namespace {

constexpr float kPullTime = 0.4f;
constexpr float kSteadyTime = 0.3f;

// How much of the way lies on the screen, from 0 to 1.
float ShareOnScreen(Vec2 from, Vec2 to) {
    const Vec2 inside = glm::clamp(to, Vec2(0), screen::Size());
    float share = 1;
    for (const int axis : {0, 1}) {
        // A pull from x = 300 to x = -100 is cut at 0, a share of (0 - 300) / (-100 - 300) = 0.75.
        // The smaller share of the two axes counts.
        if (inside[axis] != to[axis]) share = std::min(share, (inside[axis] - from[axis]) / (to[axis] - from[axis]));
    }
    return share;
}

}  // namespace

void Flick::Begin(int seat, Vec3 from, Vec3 to) {
    seat_ = seat;
    from_ = Vec2(Camera::Main()->WorldToScreen(from));
    to_ = Vec2(Camera::Main()->WorldToScreen(to));
    to_ = Lerp(from_, to_, ShareOnScreen(from_, to_));
    stage_ = Stage::Landing;
}

void Flick::Continue(Fingers& fingers) {
    if (stage_ == Stage::Pulling && !fingers.IsDown(seat_)) stage_ = Stage::Landing;

    if (stage_ == Stage::Landing) {
        fingers.Touch(seat_, from_);
        pulledFor_ = 0;
        if (fingers.HasArrived(seat_)) stage_ = Stage::Pulling;
    } else if (stage_ == Stage::Pulling) {
        pulledFor_ += time::Delta();
        fingers.Touch(seat_, Lerp(from_, to_, pulledFor_ / kPullTime));
        if (pulledFor_ >= kPullTime + kSteadyTime && fingers.HasArrived(seat_)) stage_ = Stage::Lifting;
    } else {
        fingers.Lift(seat_);
        // Lift is a request that may take some frames, so the flick is over when the finger is
        // really up.
        if (!fingers.IsDown(seat_)) stage_ = Stage::Over;
    }
}

}  // namespace kb::playtest
