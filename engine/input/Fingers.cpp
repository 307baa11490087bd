/*
 * Reports between frames are merely noted on their finger; Advance then gives the finger one phase
 * and rebuilds both lists. A finger stays until its final phase has been shown, so a tap shorter
 * than a frame appears as Began in one frame and Ended in the next.
 */
#include "engine/input/Fingers.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Controls.h"

namespace kb::input {

void Fingers::Down(std::int64_t pointer, Vec2 position) {
    Lift(pointer, TouchPhase::Canceled);  // The platform lost its last lift.
    fingers_.push_back({pointer, {.id = ++lastId_, .finger = FreeNumber(), .position = position}, position});
}

void Fingers::Move(std::int64_t pointer, Vec2 position) {
    if (Finger* finger = FindDown(pointer)) finger->latestPosition = position;
}

void Fingers::Lift(std::int64_t pointer, TouchPhase phase) {
    if (Finger* finger = FindDown(pointer)) finger->lift = phase;
}

void Fingers::CancelAll() {
    // A lift that is already noted keeps its phase, so an Ended does not turn into Canceled.
    for (Finger& finger : fingers_) finger.lift = finger.lift.value_or(TouchPhase::Canceled);
}

void Fingers::Advance() {
    all_.clear();
    active_.clear();
    for (Finger& finger : fingers_) {
        Touch& touch = finger.touch;
        // A new finger is shown as Began where it went down, and its movement waits a frame. Down
        // at (10, 10) and moved to (14, 10) gives Began at (10, 10), then Moved with a delta of
        // (4, 0).
        if (std::exchange(finger.isShown, true)) {
            touch.delta = finger.latestPosition - touch.position;
            touch.position = finger.latestPosition;
            touch.phase = finger.lift.value_or(touch.delta == Vec2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved);
        }
        // Once the UI has claimed a finger, it keeps it until the finger is gone. Dispatch still
        // runs for claimed fingers, as |= does not short-circuit.
        finger.belongsToUi |= ui::Dispatch(touch);
        all_.push_back(touch);
        if (!finger.belongsToUi) active_.push_back(touch);
    }
    // The lists hold copies, so the last phase can be read until the next Advance.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.IsOver(); });
}

Fingers::Finger* Fingers::FindDown(std::int64_t pointer) {
    for (Finger& finger : fingers_) {
        if (finger.pointer == pointer && !finger.lift) return &finger;
    }
    return nullptr;
}

// With 0 and 2 taken the answer is 1. A lifted finger holds its number until Advance removes it.
int Fingers::FreeNumber() const {
    int number = 0;
    const auto isTaken = [&](const Finger& finger) { return finger.touch.finger == number; };
    while (std::any_of(fingers_.begin(), fingers_.end(), isTaken)) ++number;
    return number;
}

}  // namespace kb::input
