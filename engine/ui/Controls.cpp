/*
 * Leads each touch to the control it began on and keeps it there until it ends. Dispatch picks the
 * control when a touch begins and notes a Grip under the touch's id; from then on Follow drags or
 * releases that control, wherever the finger goes. The grip stays until the touch is over, even
 * when its control has let go, so the answer about withholding does not change halfway.
 */
#include "engine/ui/Controls.h"

#include <cmath>
#include <map>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace kb::ui {
namespace {

// What became of a finger that began on a control. It outlives the control: a finger that has closed a panel must
// not turn up in the game behind it.
struct Grip {
    Ref<Control> follower;
    bool withheld = false;
};

std::map<int, Grip> gripsByTouch;

}  // namespace

bool Control::Covers(Vec2 screen) const {
    return PlacementOf(object()).Contains(ScreenToCanvas(screen));
}

bool Control::Follow(const Touch& touch) {
    const bool holds = touchId_ == touch.id && touch.phase != TouchPhase::Canceled && Answers() &&
                       !PlacementOf(object()).IsCollapsed();
    if (holds) OnDrag(touch.position);
    if (holds && !touch.IsOver()) return true;
    // Let go before the callback, so that a handler of the release already finds the control not
    // held. A touch that was canceled, or whose control was hidden, releases without counting as
    // lifted on it.
    touchId_.reset();
    OnRelease(holds && Covers(touch.position));
    return false;
}

void Button::OnRelease(bool liftedOnIt) {
    onRelease.Raise();
    if (liftedOnIt) onClick.Raise();
}

void Slider::SetValue(float value) {
    const float before = Value();
    value_ = Clamp(value, minValue, maxValue);
    ShowValue();
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::OnDrag(Vec2 screen) {
    const Placement track = PlacementOf(object());
    // On a track 200 wide, a finger 50 left of the centre gives -0.25 + 0.5 = 0.25. With taper 2
    // and a range from 0 to 1 the value is 0.0625.
    const float share = Clamp01(track.ToLocal(ScreenToCanvas(screen)).x / track.size.x + 0.5f);
    SetValue(Lerp(minValue, maxValue, std::pow(share, taper)));
}

void Slider::ShowValue() {
    // The inverse of OnDrag: 0.0625 with taper 2 goes back to 0.25. An empty range shows 0 and
    // avoids a division by zero.
    const float share = maxValue > minValue ? std::pow((Value() - minValue) / (maxValue - minValue), 1 / taper) : 0;
    if (fill) fill->Get<Image>()->fillAmount = share;
    if (handle) {
        handle->Get<Rect>()->anchor.x = share;
        handle->SetLocalPosition({0, handle->LocalPosition().y, 0});
    }
}

void Joystick::OnDrag(Vec2 screen) {
    const Placement base = PlacementOf(object());
    const float radius = base.size.x / 2;
    const Vec2 finger = ScreenToCanvas(screen);
    const Vec2 local = base.ToLocal(finger);
    float reach = std::min(Length(local) / radius, 1.0f);
    if (reach <= deadZone) reach = 0;
    // The tilt uses canvas directions and the handle local ones, since the handle turns with the
    // joystick. With radius 100, a finger 50 away and range 0.4, the reach is 0.5 and the handle
    // moves 20.
    tilt_ = Normalized(finger - base.centre) * reach;
    if (handle) handle->SetLocalPosition(Vec3(Normalized(local) * reach * radius * handleRange, 0));
}

void Joystick::OnRelease(bool) {
    if (handle) handle->SetLocalPosition(kZero);
}

bool Dispatch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        gripsByTouch.erase(touch.id);
        const Ref<Control> control = ControlAt(touch.position);
        if (!control) return false;
        // A second finger on a held control, or one on a button that is not interactable, gets a
        // grip without a follower: it moves nothing, but is still withheld if the control keeps
        // fingers.
        const bool follows = !control->IsHeld() && control->Answers();
        gripsByTouch[touch.id] = {follows ? control : nullptr, control->KeepsFingers()};
        if (follows) {
            control->touchId_ = touch.id;
            control->OnPress();
        }
    }

    const auto found = gripsByTouch.find(touch.id);
    if (found == gripsByTouch.end()) return false;
    Grip& grip = found->second;
    if (grip.follower && !grip.follower->Follow(touch)) grip.follower = nullptr;
    // Copied first, because erasing the entry ends the life of the grip.
    const bool withheld = grip.withheld;
    if (touch.IsOver()) gripsByTouch.erase(found);
    return withheld;
}

Ref<Control> ControlAt(Vec2 screen) {
    const Vec2 point = ScreenToCanvas(screen);
    Ref<Control> topmost;
    for (const Canvas* canvas : Canvas::AllIn(CanvasSpace::Screen)) {
        VisitShown(*canvas, [&](const Object& element, const Placement& placement) {
            const Ref<Control> control = element.Get<Control>();
            // Visited from the bottom up, so the last match is the one on top.
            if (control && control->IsLive() && placement.Contains(point)) topmost = control;
        });
    }
    return topmost;
}

}  // namespace kb::ui
