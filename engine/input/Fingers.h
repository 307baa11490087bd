#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace kb::input {

// Turns what the platform reports between two frames into one phase for each finger and frame.
class Fingers {
public:
    void Down(std::int64_t pointer, Vec2 position);
    void Move(std::int64_t pointer, Vec2 position);
    // With Ended or Canceled.
    void Lift(std::int64_t pointer, TouchPhase phase);
    void CancelAll();

    // Gives every finger its phase for the new frame, and offers it to the UI.
    void Advance();

    const std::vector<Touch>& All() const { return all_; }
    const std::vector<Touch>& Active() const { return active_; }

private:
    struct Finger {
        std::int64_t pointer;
        Touch touch;
        Vec2 latestPosition;
        std::optional<TouchPhase> lift;
        bool isShown = false;
        bool belongsToUi = false;
    };

    Finger* FindDown(std::int64_t pointer);
    int FreeNumber() const;

    std::vector<Finger> fingers_;
    std::vector<Touch> all_;
    std::vector<Touch> active_;
    int lastId_ = 0;
};

}  // namespace kb::input
