#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace kb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. A phase lasts the whole frame, physics steps included.
struct Touch {
    int id = 0;      // Never reused.
    int finger = 0;  // The lowest number that was free when it began.
    Vec2 position;   // A screen point.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace input {

// The fingers that belong to the game, oldest first: not those that began on a click button, a slider or a panel.
const std::vector<Touch>& ActiveTouches();
// The plain list: every finger on the screen.
const std::vector<Touch>& AllTouches();

// Keys go by position, and by the names of their scancodes: "Escape", "W", "Left".
bool IsKeyDown(std::string_view key);
// "Horizontal" and "Vertical": W A S D or the arrows, from -1 to 1.
float Axis(std::string_view name);
// The device's back key, as an action binds it.
inline constexpr std::string_view kBackKey = "<Keyboard>/escape";
// Whether anything listens for the back key now: an enabled action bound to it. Where nothing does, the platform
// leaves the key to the system around the app, and it leaves the app.
bool HearsBackKey();

// Raised in the first frame after the app came back from being away from the player (hidden or covered), before
// the players' hands are back on their controls.
inline Event<> onCameBack;
// Whether the players play by touch: a finger has been seen, or the platform has said that the device's own pointer
// is one. Then what is shown for the keys gives way to what is shown for fingers.
bool PlaysByTouch();

// For the platform. What is told here takes effect in the next frame.
// `pointer` is the platform's own name for a finger, and positions are screen points.
enum class PointerKind { Finger, Mouse };
void PointerDown(std::int64_t pointer, Vec2 position, PointerKind kind = PointerKind::Finger);
void PointerMove(std::int64_t pointer, Vec2 position);
void PointerUp(std::int64_t pointer);
void PointerCancel(std::int64_t pointer);
void KeyChanged(std::string_view key, bool down);
// A phone or a tablet, played by touch from the start, before its first finger.
void ReportTouchScreen();
// Cancels every finger and releases every key.
void FocusLost();
// The app is back in front of the player after being away; see onCameBack.
void CameBack();

// For the frame loop.
void Reset();
// Touch phases, UI events, action callbacks.
void Update();

}  // namespace input
}  // namespace kb
