#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

// What a seat has in its corner of the screen. Seats count from 0, and `canvas` is a canvas or a group that covers it.
// The widgets of the two top seats are turned for the people opposite. Every control answers its seat's keys, and
// shows them as key caps until a real finger has been seen.
namespace kb::art {

// Across a joystick or a button, and from the screen's edges to its centre, in canvas units.
inline constexpr float kControlSize = 230;
inline constexpr float kControlInset = 145;

// An empty element centred where the seat's control goes, and turned to face its player.
Object& AddSeatCorner(Object& canvas, std::string name, int seat);

// "Joystick1" to "Joystick4".
ui::Joystick& AddSeatJoystick(Object& canvas, int seat);

struct SeatButton {
    Ref<Object> root;        // "Button1" to "Button4": holds all the others.
    Ref<Object> face;        // What may be scaled by a press.
    Ref<Object> spinner;     // A ring that is meant to be turned. It is a sibling of `light`.
    Ref<Object> light;       // Switched off at first; shows that the button is held.
    Ref<ui::Button> button;  // Empty for a quarter button.
};

// A button that is held.
SeatButton AddHoldButton(Object& canvas, int seat);
// Shows whose quarter of the screen this is. It takes no touches: the whole quarter is the control.
SeatButton AddQuarterButton(Object& canvas, int seat);

// The seat's emblem on a disc in its colour, for games in which the corner holds no control.
Object& AddSeatBadge(Object& canvas, int seat);
// Takes the place of the control of a player who is out. Switched off at first.
Object& AddOutMarker(Object& canvas, int seat);

struct Hearts {
    Ref<Object> root;
    std::vector<Ref<Animator>> icons;  // The bool "CanDus" breaks one, and clearing it mends it.
    Ref<ui::Text> count;               // A small number at the end of the row.
};

// These lie along the screen's edge beside the seat's control, and are to be added before it.
// Up to five hearts.
Hearts AddHearts(Object& canvas, int seat, int count);
// The text's parent is the whole label.
ui::Text& AddScoreLabel(Object& canvas, int seat);

struct TapHint {
    Ref<Object> root;  // Has a Rect, whose anchor places it.
    Ref<Object> hand;
    Ref<ui::Image> touchArea;
};

// A pointing hand over the print of its finger, at rest.
TapHint AddTapHint(Object& canvas, int seat);

struct Banner {
    Ref<Object> panel;  // Switched off at first.
    Ref<ui::Text> text;
};

// In the middle of the screen.
Banner AddCountdown(Object& canvas);
// Reads "DRAW".
Banner AddDrawBanner(Object& canvas);

}  // namespace kb::art
