#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace kb::playtest {

inline constexpr int kSeats = 4;
template <class T>
using PerSeat = std::array<T, kSeats>;

// One finger for each seat (counted from 0), which reaches the game as a real one would, and no faster.
// A finger keeps doing what it was last told, from the next frame on. It stays off panels and click buttons, and off
// the screen while its seat's control is hidden.
class Fingers {
public:
    // The seat's joystick. Up on the screen is +y, and a length of 1 or more is a full push.
    void Steer(int seat, Vec2 stick);
    // A full push that way over the ground: +x is right and +z is up.
    void SteerAlong(int seat, Vec3 direction) { Steer(seat, Normalized(Vec2(direction.x, direction.z))); }

    // The seat's button, or its quarter of the screen.
    void Hold(int seat, bool held = true);
    void Release(int seat) { Lift(seat); }
    // A short press. It is ignored while the finger is down, so asking in every frame drums about seven times a second.
    void Tap(int seat);

    // Puts the finger down at a screen point, or drags it there if it is down already.
    void Touch(int seat, Vec2 screen);
    // The same where the camera shows a point of the world.
    void TouchWorld(int seat, Vec3 world);
    void TapAt(int seat, Vec2 screen);
    // Taps the visible button with that name or label, if there is one.
    void Click(int seat, std::string_view button);

    void Lift(int seat);
    void LiftAll();

    bool IsDown(int seat) const { return fingers_.at(seat).position.has_value(); }
    // Down, and where it was told to be.
    bool HasArrived(int seat) const;

    // For the driver, before each frame.
    void Update(float seconds);

private:
    enum class Aim { Joystick, Button, Point, ClickButton };

    struct Intent {
        Aim aim;
        Vec2 value;  // The stick, or a screen point.
        bool isTap = false;
    };

    struct Finger {
        std::optional<Intent> intent;
        std::optional<Vec2> position;
        bool mustLift = false;  // Even if it has been told something new since.
        float rested = 1;       // Seconds since it last landed or lifted.
    };

    // Where a finger lands, and where it goes from there.
    struct Path {
        Vec2 from;
        Vec2 to;
    };

    void StartTap(int seat, Aim aim, Vec2 value);
    std::optional<Path> PathOf(int seat) const;
    void Land(int seat, Vec2 point);
    void Drag(int seat, Vec2 target, float seconds);
    void TakeOff(int seat);

    PerSeat<Finger> fingers_;
};

}  // namespace kb::playtest
