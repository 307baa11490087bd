#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kb {

enum class ControlKind { Joystick, Button };

struct SeatKeysSettings {
    int seat = 0;  // From 0.
    ControlKind kind = ControlKind::Button;
};

// Goes on a seat's control, beside its ui::Rect. While it is live the seat's keys are a finger on that control:
// on its centre for a button, pushed the way the keys point for a joystick. No game knows the difference.
class SeatKeys : public ComponentWith<SeatKeysSettings> {};

// The names of a seat's keys: up, left, down and right for a joystick, and one for a button.
std::vector<std::string> KeysOf(int seat, ControlKind kind);

}  // namespace kb
