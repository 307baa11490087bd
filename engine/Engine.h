#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Scenes.h"

namespace kb {

// The frame loop, without a window or a clock of its own: the app, the playtest tool and the tests each bring theirs.
// There is one at a time, and it leaves nothing behind.
class Engine {
public:
    // Loads the first of the scenes.
    explicit Engine(std::vector<SceneEntry> scenes, std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    ~Engine();

    // One frame of that duration. `draw` is called, if given, when the frame is ready to be seen.
    // Throws FatalError when the app cannot go on.
    void Frame(float seconds, const std::function<void()>& draw = {});

private:
    void LoadRequestedScene();
};

}  // namespace kb
