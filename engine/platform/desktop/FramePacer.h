#pragma once

#include <chrono>

namespace kb {

// Sleeps between frames so that they come at the rate asked for.
class FramePacer {
public:
    // Returns the seconds since it last returned.
    float AwaitNextFrame(float frameDuration);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace kb
