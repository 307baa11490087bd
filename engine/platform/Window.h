#pragma once

#include <memory>

#include "engine/base/Math.h"

struct SDL_Window;

namespace kb {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  // Draws the same pixels with no display.
};

// A window with a current OpenGL ES 3.0 context: 24 bits of depth and no multisampling. There is one at a time.
// It keeps screen::WindowSize up to date.
class Window {
public:
    // Throws FatalError when there is no display or no such context.
    explicit Window(const WindowSettings& settings = {});
    Window(const Window&) = delete;
    ~Window();

    // The context, and everything made in it, stays.
    void Resize(int width, int height);
    // Tells the screen what the user has made of the window.
    void ReportSize() const;
    // In the units of the mouse's position, which are not pixels on a dense display.
    Vec2 SizeInPoints() const;
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };
    using Handle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    static Handle Open(const WindowSettings& settings);

    bool offscreen_;
    Video video_;
    Handle window_;
    void* context_;
};

}  // namespace kb
