#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/routine/Coroutine.h"

namespace kb {

class Component;
class RunningRoutine;

// What a routine can wait for: `co_await Seconds(0.5f)`, `co_await Frames(1)`, `co_await Until([this] { ... })`,
// `co_await AnotherRoutine()`, or the RoutineHandle of one that is running already.
// Every wait for time or frames lasts until the next frame at least.

struct Seconds {
    explicit Seconds(float scaledSeconds) : count(scaledSeconds) {}
    float count;
};

struct Frames {
    explicit Frames(int frames) : count(frames) {}
    int count;
};

// Tested at once, and then in every frame.
template <class Condition>
struct Until {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "g++ 12 destroys a capture made inside co_await twice: capture only pointers, numbers and Refs");
    explicit Until(Condition condition) : holds(condition) {}
    Condition holds;
};

// Names a started routine. It is safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine_(routine) {}

    bool IsRunning() const;
    void Stop();

private:
    Ref<RunningRoutine> routine_;
};

// A sequence of steps and waits, written as a coroutine. It does nothing until Component::StartRoutine starts it or
// another routine awaits it. Take arguments by value (a Ref for anything in the scene), and never write one as a
// capturing lambda: whatever it refers to has to outlive its waits.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine();

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

namespace detail {

struct Wait {
    double untilTime = 0;
    std::int64_t untilFrame = 0;
    std::function<bool()> condition;
};

// g++ 12 destroys these twice when they are made inside a co_await expression.
template <class T>
inline constexpr bool kUnsafeArgument = std::is_aggregate_v<T> && !std::is_trivially_destructible_v<T>;
template <class Signature>
inline constexpr bool kUnsafeArgument<std::function<Signature>> = true;

}  // namespace detail

class Routine::promise_type {
public:
    promise_type() = default;

    // A routine that is a member function ends with its object, whichever component it was started on.
    template <class First, class... Rest>
    explicit promise_type([[maybe_unused]] First& first, Rest&...) {
        static_assert(!(detail::kUnsafeArgument<std::remove_cvref_t<First>> || ... ||
                        detail::kUnsafeArgument<std::remove_cvref_t<Rest>>),
                      "a routine takes no std::function and no aggregate with a destructor");
        if constexpr (std::is_base_of_v<Tracked, std::remove_reference_t<First>>) author_ = first.Life();
    }

    struct Pause {
        bool isOver;
        bool await_ready() const noexcept { return isOver; }
        void await_suspend(coro::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Pause await_transform(Seconds seconds);
    Pause await_transform(Frames frames);
    Pause await_transform(Routine&& inner);
    Pause await_transform(RoutineHandle other);

    template <class Condition>
    Pause await_transform(Until<Condition> until) {
        return WaitUntil(until.holds);
    }

private:
    friend class RunningRoutine;
    Pause WaitUntil(std::function<bool()> condition);

    RunningRoutine* running_ = nullptr;
    LifeId author_;
};

namespace routines {

// Runs the routine up to its first wait. It ends when the owner's object is switched off or the owner is destroyed.
RoutineHandle Start(Component& owner, Routine routine);
void StopAllOf(const Component& owner);

// For the frame loop: resumes the routines whose wait is over, in the order in which they were started.
void ResumeDue();
// Frees the routines that have ended.
void Sweep();

}  // namespace routines
}  // namespace kb
