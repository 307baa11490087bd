#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace kb {

// The engine in a window, fed by the user. The clock, the sound device and the store's home are the back end's.
class App {
public:
    // Throws FatalError, as does Frame, when the app cannot go on.
    App(const WindowSettings& window, std::vector<SceneEntry> scenes, std::uint64_t seed);

    // The whole frame loop: events, one frame of that duration, its picture. False once the user has quit.
    bool Frame(float seconds);

private:
    Window window_;
    Renderer renderer_;
    Engine engine_;
};

namespace platform {

// Runs the app until the user quits, and returns the process's exit status. Each back end has its own.
int Run(int argc, char** argv, std::vector<SceneEntry> (*scenes)());

}  // namespace platform
}  // namespace kb
