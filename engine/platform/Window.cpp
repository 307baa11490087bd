/*
 * Opens an SDL window with an OpenGL ES 3.0 context, tells the screen module its size and presents
 * finished frames. SDL's video comes up first, then the window, then the context made from it.
 * Opening and resizing both end in ReportSize, so that the screen follows the real size. A missing
 * display or missing graphics becomes a FatalError.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

#include "engine/base/Failure.h"
#include "engine/platform/Screen.h"

namespace kb {
namespace {

[[noreturn]] void ThrowNoGraphics() {
    throw FatalError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
}

// With no display SDL falls back on a driver that shows nothing.
bool IsInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // The override priority lets offscreen win over a driver named in the environment; otherwise
    // the environment's choice is handed on.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // Nobody reads the events of an offscreen window, so an interrupt must not become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise SDL would also report a touch as a mouse event and the reverse, and one press
    // would arrive as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("there is no display ({})", SDL_GetError()));
    if (!offscreen && IsInvisible(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw FatalError("there is no display");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowSettings& settings)
    : offscreen_(settings.offscreen),
      video_(settings.offscreen),
      window_(Open(settings)),
      context_(SDL_GL_CreateContext(window_.get())) {
    if (!context_) ThrowNoGraphics();
    // Presenting waits for the display's refresh; an offscreen window has none to wait for.
    if (!offscreen_) SDL_GL_SetSwapInterval(1);
    ReportSize();
}

Window::~Window() {
    // Members are destroyed after this body, so the context goes while its window still exists.
    SDL_GL_DeleteContext(context_);
}

Window::Handle Window::Open(const WindowSettings& settings) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Kestrelbay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                          settings.height, flags);
    if (!window) ThrowNoGraphics();
    return {window, SDL_DestroyWindow};
}

void Window::Resize(int width, int height) {
    if (offscreen_) {
        // An offscreen surface keeps the size it was made with.
        window_ = Open({.width = width, .height = height});
        if (SDL_GL_MakeCurrent(window_.get(), context_) != 0) ThrowNoGraphics();
    } else {
        SDL_SetWindowSize(window_.get(), width, height);
    }
    ReportSize();
}

void Window::ReportSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    screen::SetWindowSize(width, height);
    // A drawable 2000 pixels wide in a window of 1000 points gives 2.
    screen::SetPixelsPerPoint(width / SizeInPoints().x);
}

Vec2 Window::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace kb
