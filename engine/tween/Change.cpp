/*
 * Runs the tween of a single property, handing itself to the schedule when started.
 */
#include "engine/tween/Change.h"

#include <algorithm>

#include "engine/tween/Schedule.h"

namespace kb::tween {

Change::Change(const Tracked& target, float seconds, Opening opening)
    : target_(target.Life()), seconds_(std::max(seconds, 0.0f)), opening_(std::move(opening)) {}

Tween Change::Start(const Tracked& target, float seconds, Opening opening) {
    return Tween(Schedule(std::make_unique<Change>(target, seconds, std::move(opening))));
}

void Change::Show(float progress, int laps) {
    // Opening is put off until the first Show, so the start value is the one found after the
    // delay.
    if (!write_) write_ = opening_();
    // Half way through a loop with two incremental laps behind it, the writer gets 2.5.
    write_(static_cast<float>(laps) + progress);
}

}  // namespace kb::tween
