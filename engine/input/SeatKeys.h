#pragma once

#include <cstdint>
#include <optional>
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
class SeatKeys : public ComponentWith<SeatKeysSettings> {
public:
    // For the input step.
    void FollowKeys();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A name for its finger that no platform uses.
    std::int64_t Pointer() const;
    // Where the keys hold the finger, within the unit circle; nothing while none is down.
    std::optional<Vec2> Push() const;

    bool isDown_ = false;
};

// The names of a seat's keys: up, left, down and right for a joystick, and one for a button.
std::vector<std::string> KeysOf(int seat, ControlKind kind);

}  // namespace kb
