/*
 * Owns the playbacks that the frame loop runs and advances them once a frame in the order they
 * were scheduled. Killing only marks a playback and unscheduling leaves a null gap; Update erases
 * both after its walk. Wobbles are lifted at the start of the frame and laid once the tweens have
 * written.
 */
#include "engine/tween/Schedule.h"

#include <vector>

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/tween/Wobble.h"

namespace kb::tween {
namespace {

// Callbacks make and kill tweens while this is walked, so ended ones and gaps stay until the walk is over.
std::vector<std::unique_ptr<Playback>> scheduled;

// An exception ends only the playback it came from, and the rest of the frame's tweens still run.
void Run(Playback& playback, float seconds) {
    try {
        playback.Advance(seconds);
    } catch (...) {
        ReportCurrentException();
        playback.Kill();
    }
}

}  // namespace

Playback& Schedule(std::unique_ptr<Playback> playback) {
    return *scheduled.emplace_back(std::move(playback));
}

std::unique_ptr<Playback> Unschedule(Ref<Playback> playback) {
    const Playback* wanted = playback.Get();
    // Searched from the newest end, where a tween made just now for a sequence is found at once.
    for (auto entry = scheduled.rbegin(); wanted && entry != scheduled.rend(); ++entry) {
        if (entry->get() == wanted) return std::move(*entry);
    }
    return nullptr;
}

void KillAllOf(const Tracked& target) {
    for (const auto& playback : scheduled) {
        if (playback && playback->Moves(target.Life())) playback->Kill();
    }
}

void KillAll(const std::function<bool(const Summary&)>& spare) {
    for (const auto& playback : scheduled) {
        if (!playback || !playback->IsRunning()) continue;
        if (!spare || !spare({playback->FirstTarget(), playback->loops == kForever})) playback->Kill();
    }
}

void Reset() {
    // Destroys the playbacks at once instead of marking them, so it belongs outside Update's walk.
    scheduled.clear();
    ResetWobbles();
}

void BeginFrame() {
    LiftWobbles();
}

void Update() {
    const float seconds = time::Delta();
    // Those that callbacks add wait for the next frame.
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        // Indexed anew each time, since a callback that schedules a tween may reallocate the
        // vector.
        if (scheduled[i] && scheduled[i]->IsRunning()) Run(*scheduled[i], seconds);
    }
    std::erase_if(scheduled, [](const auto& playback) { return !playback || !playback->IsRunning(); });
    LayWobbles();
}

}  // namespace kb::tween
