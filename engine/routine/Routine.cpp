/*
 * Runs coroutines over many frames on behalf of components. Start runs a routine at once up to its
 * first wait, ResumeDue carries on those whose wait is over, and Sweep destroys those that have
 * ended. Inside a routine, co_await reaches the promise's await_transform, which either notes a
 * wait in the RunningRoutine or pushes an inner routine onto its stack. Stopping only sets a flag,
 * so it can be done from within a running routine.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace kb {

// A started routine, with the routines that it awaits stacked on top of it.
class RunningRoutine : public Tracked {
public:
    // Comparing counts, not the present state, also catches an owner that was switched off and on
    // again in between.
    explicit RunningRoutine(Component& owner) : owner_(owner), switchOffs_(owner.object().SwitchOffCount()) {}

    const Component* Owner() const { return owner_.Get(); }
    void Stop() { stopped_ = true; }

    bool HasEnded() const {
        if (stopped_ || stack_.empty() || !owner_ || owner_->object().SwitchOffCount() != switchOffs_) return true;
        return std::any_of(stack_.begin(), stack_.end(), [](const Routine& routine) {
            // Each routine on the stack may have its own author, and the death of one ends them
            // all. An empty id stands for no author.
            const LifeId author = routine.frame_.promise().author_;
            return author != LifeId{} && !author.IsAlive();
        });
    }

    void Push(Routine routine) {
        // Must be set before the frame is resumed, as each await goes through this pointer.
        routine.frame_.promise().running_ = this;
        stack_.push_back(std::move(routine));
    }

    void WaitFor(detail::Wait wait) {
        wait_ = std::move(wait);
        waiting_ = true;
    }

    void RunToNextWait() {
        waiting_ = false;
        while (!waiting_ && !stopped_ && !stack_.empty()) {
            // The handle is copied because resuming may push an inner routine and so move the
            // stack's elements. In that case the outer one is not done and stays, the loop goes on
            // with the inner one, and returns to the outer when that is popped.
            Routine::Frame top = stack_.back().frame_;
            top.resume();
            if (top.done()) stack_.pop_back();
        }
    }

    void ResumeIfDue() {
        // The margin lets three frames of 1/30 s count as 0.1 s.
        if (time::FrameNumber() < wait_.untilFrame || time::Now() < wait_.untilTime - 1e-6 || HasEnded()) return;
        try {
            // The catch is for the condition, which runs outside any coroutine; what a routine's
            // body throws goes to unhandled_exception.
            if (!wait_.condition || wait_.condition()) RunToNextWait();
        } catch (...) {
            ReportCurrentException();
            Stop();
        }
    }

private:
    Ref<Component> owner_;
    std::uint32_t switchOffs_;
    std::vector<Routine> stack_;
    detail::Wait wait_;
    bool waiting_ = false;
    bool stopped_ = false;
};

namespace {

// Held by pointer, so that promises and handles keep valid addresses while the vector grows.
std::vector<std::unique_ptr<RunningRoutine>> running;

}  // namespace

bool RoutineHandle::IsRunning() const {
    return routine_ && !routine_->HasEnded();
}

void RoutineHandle::Stop() {
    if (routine_) routine_->Stop();
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    ReportCurrentException();
    running_->Stop();
}

auto Routine::promise_type::await_transform(Seconds seconds) -> Pause {
    // The next frame at the earliest, even for zero seconds.
    running_->WaitFor({.untilTime = time::Now() + seconds.count, .untilFrame = time::FrameNumber() + 1});
    return {false};
}

auto Routine::promise_type::await_transform(Frames frames) -> Pause {
    running_->WaitFor({.untilFrame = time::FrameNumber() + std::max(frames.count, 1)});
    return {false};
}

auto Routine::promise_type::await_transform(Routine&& inner) -> Pause {
    running_->Push(std::move(inner));
    return {false};
}

auto Routine::promise_type::await_transform(RoutineHandle other) -> Pause {
    return WaitUntil([other] { return !other.IsRunning(); });
}

auto Routine::promise_type::WaitUntil(std::function<bool()> condition) -> Pause {
    // A condition that holds already lets the routine go on without a pause.
    if (condition()) return {true};
    running_->WaitFor({.condition = std::move(condition)});
    return {false};
}

namespace routines {

RoutineHandle Start(Component& owner, Routine routine) {
    // The empty handle reports that nothing is running.
    if (!owner.object().IsActive()) return {};
    RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>(owner));
    started.Push(std::move(routine));
    started.RunToNextWait();
    return RoutineHandle(started);
}

void StopAllOf(const Component& owner) {
    for (const auto& routine : running) {
        if (routine->Owner() == &owner) routine->Stop();
    }
}

void ResumeDue() {
    // Routines may start others, which makes the vector grow, hence the index. The count is taken
    // beforehand, as new ones have already run to their first wait.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->ResumeIfDue();
}

void Sweep() {
    // Destroys coroutine frames, so it must not be called from within a routine.
    std::erase_if(running, [](const auto& routine) { return routine->HasEnded(); });
}

}  // namespace routines
}  // namespace kb
