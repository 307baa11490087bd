/*
 * Handles through which callers set up and steer playbacks that the schedule or a timeline owns.
 * Each call checks its reference first, so it does nothing once the playback is gone.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Schedule.h"
#include "engine/tween/Timeline.h"

namespace kb {
namespace {

// The cast holds because callers pass a Sequence's own playback, which its constructor made as a
// Timeline.
tween::Timeline* AsTimeline(Ref<tween::Playback> playback) {
    return static_cast<tween::Timeline*>(playback.Get());
}

}  // namespace

Tween Tween::SetEase(Ease ease) {
    if (playback_) playback_->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (playback_) {
        // A negative count means endless, and 0 becomes 1.
        playback_->loops = count < 0 ? kForever : std::max(count, 1);
        playback_->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (playback_) playback_->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::OnComplete(const Tracked& owner, std::function<void()> callback) {
    if (playback_) {
        playback_->callbackOwner = owner.Life();
        playback_->onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsRunning() const {
    return playback_ && playback_->IsRunning();
}

void Tween::Kill() {
    if (playback_) playback_->Kill();
}

Sequence::Sequence() : Tween(tween::Schedule(std::make_unique<tween::Timeline>())) {}

Sequence& Sequence::Append(Tween tween) {
    // Ownership moves from the frame loop to the timeline, so the tween is not advanced twice. Its
    // length is taken here, so delay and loops have to be set before.
    if (auto* timeline = AsTimeline(playback_)) timeline->Append(tween::Unschedule(tween.playback_));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* timeline = AsTimeline(playback_)) timeline->Join(tween::Unschedule(tween.playback_));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after this starts together with the interval, not at its end.
    if (auto* timeline = AsTimeline(playback_)) timeline->AppendInterval(seconds);
    return *this;
}

}  // namespace kb
