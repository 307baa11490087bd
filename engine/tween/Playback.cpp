#include "engine/tween/Playback.h"

#include <algorithm>
#include <limits>

#include "engine/base/Failure.h"

namespace kb::tween {
namespace {

// Frame durations that add up to a tween's length should end it, however they were rounded.
constexpr double kTolerance = 1e-5;

}  // namespace

double Playback::TotalLength() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + Length() * loops;
}

void Playback::Advance(float seconds) {
    const double total = TotalLength();
    elapsed_ += seconds;
    const bool isOver = elapsed_ >= total - kTolerance;
    Seek(isOver ? total : elapsed_, 0);
    if (!isOver || ended_) return;
    ended_ = true;
    CallCompletion();
}

void Playback::Seek(double time, int laps) {
    if (time < delay && loop_ < 0) return;

    const bool isOver = time >= TotalLength() || Length() <= 0;
    const double position = isOver ? std::max(loops, 1) : std::max(time - delay, 0.0) / Length();
    const int loop = static_cast<int>(position) - (isOver ? 1 : 0);
    // A sequence has to see each loop out, or the tweens near its end would be left short.
    if (loop_ >= 0 && loop > loop_) ShowLoop(loop_, 1, laps);
    loop_ = loop;
    ShowLoop(loop, static_cast<float>(position - loop), laps);
}

void Playback::ShowLoop(int loop, float fraction, int outerLaps) {
    const bool isWayBack = loopType == LoopType::Yoyo && loop % 2 == 1;
    Show(Eased(ease, isWayBack ? 1 - fraction : fraction), outerLaps + (loopType == LoopType::Incremental ? loop : 0));
}

void Playback::CallCompletion() const {
    // A copy, since the callback may replace itself.
    if (onComplete && callbackOwner.IsAlive()) Guarded(std::function(onComplete));
}

}  // namespace kb::tween
