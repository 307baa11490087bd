#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace kb::ui {

// Takes the fingers that begin in its object's rectangle, unless another control lies on top there.
// Each control follows its own finger. One that is hidden or disabled meanwhile lets go.
class Control : public Component {
protected:
    bool IsHeld() const { return touchId_.has_value(); }
    bool Covers(Vec2 screen) const;

    // Whether its fingers are withheld from the game.
    virtual bool KeepsFingers() const { return true; }
    virtual bool Answers() const { return true; }
    virtual void OnPress() {}
    // In every frame in which it is held, the first and the last included.
    virtual void OnDrag(Vec2 /*screen*/) {}
    virtual void OnRelease(bool /*liftedOnIt*/) {}

    void OnDisable() override { touchId_.reset(); }

private:
    friend bool Dispatch(const Touch& touch);

    // False once it has let go.
    bool Follow(const Touch& touch);

    std::optional<int> touchId_;
};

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

    bool IsPressed() const { return IsHeld(); }

protected:
    bool KeepsFingers() const override { return !isHold; }
    bool Answers() const override { return interactable; }
    void OnPress() override { onPress.Raise(); }
    void OnRelease(bool liftedOnIt) override;
};

struct SliderSettings {
    Ref<Object> fill;    // Has an Image filled along a bar.
    Ref<Object> handle;  // Is moved across the slider's width.
    float minValue = 0;
    float maxValue = 1;
    float taper = 1;  // The value grows with this power of the way along: above 1 gives small values more room.
};

class Slider : public ComponentWith<SliderSettings, Control> {
public:
    Event<float> onValueChanged;

    float Value() const { return Clamp(value_, minValue, maxValue); }
    // Clamps, and raises the event if the value changed.
    void SetValue(float value);

protected:
    void OnStart() override { ShowValue(); }
    void OnDrag(Vec2 screen) override;

private:
    void ShowValue();

    float value_ = 0;
};

struct JoystickSettings {
    Ref<Object> handle;
    float handleRange = 0.4f;  // How far the handle travels, as a share of the radius.
    float deadZone = 0.1f;
};

// Its finger stays among the active touches.
class Joystick : public ComponentWith<JoystickSettings, Control> {
public:
    // From -1 to 1; together at most 1 long. They follow the screen's axes, however the joystick is turned.
    float Horizontal() const { return IsHeld() ? tilt_.x : 0; }
    float Vertical() const { return IsHeld() ? tilt_.y : 0; }
    bool IsPointerDown() const { return IsHeld(); }

protected:
    bool KeepsFingers() const override { return false; }
    void OnDrag(Vec2 screen) override;
    void OnRelease(bool liftedOnIt) override;

private:
    Vec2 tilt_{0, 0};
};

// For the input step: hands one touch of this frame to the controls. True if the finger belongs to the UI alone.
bool Dispatch(const Touch& touch);
// The control that a finger put down here would reach.
Ref<Control> ControlAt(Vec2 screen);

}  // namespace kb::ui
