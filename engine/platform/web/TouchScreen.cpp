#include "engine/platform/web/TouchScreen.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace kb::touch_screen {
namespace {

constexpr const char* kCanvas = "#canvas";

// From CSS pixels within the canvas, counted from its top left.
Vec2 ToScreen(const EmscriptenTouchPoint& point) {
    double width = 1;
    double height = 1;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    const Vec2 share = Vec2(point.targetX / width, 1 - point.targetY / height);
    return share * screen::WindowSize() - screen::Origin();
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        const std::int64_t finger = point.identifier;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: input::PointerDown(finger, ToScreen(point)); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: input::PointerMove(finger, ToScreen(point)); break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                input::PointerMove(finger, ToScreen(point));
                input::PointerUp(finger);
                break;
            case EMSCRIPTEN_EVENT_TOUCHCANCEL: input::PointerCancel(finger); break;
        }
    }
    // Handled here, so the browser neither scrolls nor makes a mouse of the finger. A cancel cannot be prevented.
    return type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? EM_FALSE : EM_TRUE;
}

}  // namespace

void Listen() {
    // A phone or a tablet is played by touch from the start, and is shown as much before its first finger.
    if (emscripten_run_script_int("matchMedia('(pointer: coarse)').matches ? 1 : 0")) input::ReportTouchScreen();
    for (const auto listen :
         {emscripten_set_touchstart_callback_on_thread, emscripten_set_touchmove_callback_on_thread,
          emscripten_set_touchend_callback_on_thread, emscripten_set_touchcancel_callback_on_thread}) {
        // Without a callback, the page forgets the listeners that SDL has set.
        listen(kCanvas, nullptr, EM_FALSE, nullptr, EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD);
        listen(kCanvas, nullptr, EM_FALSE, OnTouch, EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD);
    }
}

}  // namespace kb::touch_screen
