/*
 * Joins window, engine and renderer into one frame: events go in first, then the engine runs and
 * calls back to draw and present.
 */
#include "engine/platform/App.h"

#include "engine/platform/Events.h"

namespace kb {

App::App(const WindowSettings& window, std::vector<SceneEntry> scenes, std::uint64_t seed)
    : window_(window), engine_(std::move(scenes), seed) {}

bool App::Frame(float seconds) {
    if (!platform::PumpEvents(window_)) return false;
    engine_.Frame(seconds, [this] {
        renderer_.Draw(scenes::Active());
        window_.Present();
    });
    return true;
}

}  // namespace kb
