#include "engine/tween/Timeline.h"

#include <algorithm>

namespace kb::tween {

void Timeline::Append(std::unique_ptr<Playback> playback) {
    lastStart_ = length_;
    Join(std::move(playback));
}

void Timeline::Join(std::unique_ptr<Playback> playback) {
    if (!playback) return;
    // Nothing could follow an endless tween: only the sequence as a whole can be one.
    if (playback->loops == kForever) playback->loops = 1;
    const double end = lastStart_ + playback->TotalLength();
    length_ = std::max(length_, end);
    entries_.push_back({std::move(playback), lastStart_, end});
}

void Timeline::AppendInterval(float seconds) {
    lastStart_ = length_;
    length_ += std::max(seconds, 0.0f);
}

LifeId Timeline::FirstTarget() const {
    return entries_.empty() ? LifeId{} : entries_.front().playback->FirstTarget();
}

bool Timeline::Moves(LifeId target) const {
    return std::any_of(entries_.begin(), entries_.end(), [=](const Entry& e) { return e.playback->Moves(target); });
}

bool Timeline::HasLostTarget() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.playback->HasLostTarget(); });
}

void Timeline::Show(float progress, int laps) {
    const double time = Clamp01(progress) * length_;
    if (time < time_) Rewind(time, laps);
    time_ = time;
    PlayUpTo(time, laps);
}

// Last first, so that of two tweens on one property the earlier leaves its start value.
void Timeline::Rewind(double time, int laps) {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->end < time || entry->start > time_) continue;
        entry->isDone = false;
        if (entry->start > time && entry->playback->IsRunning()) entry->playback->Seek(0, laps);
    }
}

// By index, since a callback may append to the sequence.
void Timeline::PlayUpTo(double time, int laps) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        Playback& playback = *entry.playback;
        if (entry.isDone || entry.start > time || !playback.IsRunning()) continue;

        const bool isDone = entry.isDone = time >= entry.end;
        playback.Seek(isDone ? playback.TotalLength() : time - entry.start, laps);
        if (!isDone) continue;
        playback.CallCompletion();
        if (!IsRunning()) return;
    }
}

}  // namespace kb::tween
