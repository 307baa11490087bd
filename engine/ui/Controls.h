#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace kb::ui {

// Takes the fingers that begin in its object's rectangle, unless another control lies on top there.
// Each control follows its own finger. One that is hidden or disabled meanwhile lets go.
class Control : public Component {};

// A panel or a dimmed backdrop: fingers that begin on it reach neither the game nor what lies below.
class Blocker : public Control {};

struct ButtonSettings {
    // A seat's hold button leaves its finger among the active touches; a click button keeps it to itself.
    bool isHold = false;
    bool interactable = true;
};

class Button : public ComponentWith<ButtonSettings, Control> {
public:
    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;  // After the release, if the finger was lifted on it.

    bool IsPressed() const;
};

struct SliderSettings {
    Ref<Object> fill;    // Has an Image filled along a bar.
    Ref<Object> handle;  // Is moved across the slider's width.
    float minValue = 0;
    float maxValue = 1;
};

class Slider : public ComponentWith<SliderSettings, Control> {
public:
    Event<float> onValueChanged;

    float Value() const;
    // Clamps, and raises the event if the value changed.
    void SetValue(float value);
};

struct JoystickSettings {
    Ref<Object> handle;
    float handleRange = 0.4f;  // How far the handle travels, as a share of the radius.
    float deadZone = 0.1f;
};

// Its finger stays among the active touches.
class Joystick : public ComponentWith<JoystickSettings, Control> {
public:
    // From -1 to 1; together at most 1 long.
    float Horizontal() const;
    float Vertical() const;
    bool IsPointerDown() const;
};

// For the input step: hands one touch of this frame to the controls. True if the finger belongs to the UI alone.
bool Dispatch(const Touch& touch);
// The control that a finger put down here would reach.
Ref<Control> ControlAt(Vec2 screen);

}  // namespace kb::ui
