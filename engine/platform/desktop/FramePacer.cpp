#include "engine/platform/desktop/FramePacer.h"

#include <thread>
#include <utility>

namespace kb {

float FramePacer::AwaitNextFrame(float frameDuration) {
    using Seconds = std::chrono::duration<float>;
    // Counting from when the last frame was due keeps oversleeping from adding up; a slow frame is not made up for.
    due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(Seconds(frameDuration)), Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point before = std::exchange(last_, Clock::now());
    return Seconds(last_ - before).count();
}

}  // namespace kb
