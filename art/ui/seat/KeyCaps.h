#pragma once

#include "engine/input/SeatKeys.h"
#include "engine/scene/Component.h"

namespace kb::art::seat {

// Makes the control answer its seat's keys, and shows them on it until the players play by touch.
void AddKeys(Object& control, int seat, ControlKind kind);

struct KeysOrTouchSettings {
    Ref<Object> keys;   // What tells the keys.
    Ref<Object> touch;  // What takes its place for fingers, if anything.
};

// Shows the keys while the players may play by them, and once they play by touch, what is shown for fingers.
class KeysOrTouch : public ComponentWith<KeysOrTouchSettings> {
protected:
    void OnEnable() override { ShowWhatFits(); }
    void OnLateFrame() override { ShowWhatFits(); }

private:
    void ShowWhatFits();
};

}  // namespace kb::art::seat
