/*
 * Empties SDL's event queue into pointer, key and focus calls on the input step. Finger and mouse
 * positions both pass through ToScreen, which gives pixels counted from the picture's bottom left.
 * Window events refresh the size which that conversion uses, so events are handled in the order
 * they came.
 */
#include "engine/platform/Events.h"

#include <SDL.h>

#include <limits>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace kb::platform {
namespace {

// The mouse shares the pointer calls with the fingers, so its id comes from the far end of the
// range to keep it apart from theirs.
constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::max();

// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) {
    // In a window of 1000 by 500 without padding, the share (0.25, 0.2) becomes (250, 400).
    return Vec2(share.x, 1 - share.y) * screen::WindowSize() - screen::Origin();
}

Vec2 MouseToScreen(const Window& window, int x, int y) {
    // The half aims at the middle of the point rather than its corner.
    return ToScreen((Vec2(x, y) + 0.5f) / window.SizeInPoints());
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // Fingers on a trackpad move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return input::PointerDown(event.fingerId, position);
    // A lifted finger is moved first, so that it is released where it left the screen.
    input::PointerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) input::PointerUp(event.fingerId);
}

void OnMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) return input::PointerUp(kMousePointer);
    input::PointerDown(kMousePointer, MouseToScreen(window, event.x, event.y), input::PointerKind::Mouse);
}

void OnKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Scancode key = event.keysym.scancode;
    // Android's back button counts as Escape.
    input::KeyChanged(SDL_GetScancodeName(key == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : key),
                      event.state == SDL_PRESSED);
}

void OnWindow(const Window& window, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.ReportSize();
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) input::FocusLost();
}

}  // namespace

bool PumpEvents(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Events still queued behind the quit stay unread.
            case SDL_QUIT: return false;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(window, event.button); break;
            case SDL_MOUSEMOTION:
                input::PointerMove(kMousePointer, MouseToScreen(window, event.motion.x, event.motion.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_WINDOWEVENT: OnWindow(window, event.window); break;
        }
    }
    return true;
}

}  // namespace kb::platform
