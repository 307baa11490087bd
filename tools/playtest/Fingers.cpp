/*
 * Turns orders for a seat's finger into pointer events. The public calls record an intent and send
 * no input themselves; Update carries it out frame by frame, asking PathOf where the finger
 * belongs and then landing, dragging or lifting it. The path is worked out anew in each update, so
 * a finger follows a joystick or button that moves, and comes off when that control is hidden.
 */
#include "tools/playtest/Fingers.h"

#include "engine/input/SeatKeys.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "tools/playtest/Sight.h"

namespace kb::playtest {
namespace {

constexpr std::int64_t kFirstPointer = std::int64_t{1} << 40;  // Clear of the numbers that a script gives its fingers.
constexpr float kShortestRest = 0.06f;                         // On the glass, and off it.
constexpr float kTopSpeed = 4;                                 // Screen heights a second.

Ref<ui::Rect> FindControl(int seat, ControlKind kind) {
    for (const Ref<SeatKeys>& keys : scenes::Active().FindAll<SeatKeys>()) {
        if (keys->seat != seat || keys->kind != kind || !keys->IsLive()) continue;
        if (Ref<ui::Rect> rect = keys->object().Get<ui::Rect>(); rect->IsShown()) return rect;
    }
    return {};
}

// Joysticks and hold buttons count as part of the game, as does bare screen, where there is no
// control at all.
bool BelongsToUi(Vec2 point) {
    ui::Control* control = ui::ControlAt(point).Get();
    if (const auto* button = dynamic_cast<ui::Button*>(control)) return !button->isHold;
    return control && !dynamic_cast<ui::Joystick*>(control);
}

Vec2 OnScreen(Vec2 point) {
    return glm::clamp(point, Vec2(0), screen::Size());
}

}  // namespace

// Cuts a long push to length 1, so (3, 4) becomes (0.6, 0.8), and keeps a shorter one as it is.
void Fingers::Steer(int seat, Vec2 stick) {
    fingers_.at(seat).intent = {Aim::Joystick, Length(stick) > 1 ? Normalized(stick) : stick};
}

void Fingers::Hold(int seat, bool held) {
    if (!held) return Lift(seat);
    fingers_.at(seat).intent = {Aim::Button};
}

void Fingers::Tap(int seat) {
    StartTap(seat, Aim::Button, {});
}

void Fingers::Touch(int seat, Vec2 screen) {
    fingers_.at(seat).intent = {Aim::Point, OnScreen(screen)};
}

// Projects the point once, now; to follow something that moves, call it again in each frame.
void Fingers::TouchWorld(int seat, Vec3 world) {
    Touch(seat, Vec2(Camera::Main()->WorldToScreen(world)));
}

void Fingers::TapAt(int seat, Vec2 screen) {
    StartTap(seat, Aim::Point, OnScreen(screen));
}

void Fingers::Click(int seat, std::string_view button) {
    if (const auto found = FindButton(button)) StartTap(seat, Aim::ClickButton, CentreOf(*found));
}

void Fingers::StartTap(int seat, Aim aim, Vec2 value) {
    if (!IsDown(seat)) fingers_[seat].intent = {aim, value, true};
}

// The pointer goes up in a later Update, after its rest. Until then mustLift keeps a newer order
// from cancelling the lift.
void Fingers::Lift(int seat) {
    fingers_.at(seat).intent.reset();
    fingers_[seat].mustLift = IsDown(seat);
}

void Fingers::LiftAll() {
    for (int seat = 0; seat < kSeats; ++seat) Lift(seat);
}

bool Fingers::HasArrived(int seat) const {
    const std::optional<Path> path = PathOf(seat);
    // Exact comparison works because Drag ends by setting the position to the target itself.
    return path && !fingers_[seat].mustLift && fingers_[seat].position == path->to;
}

void Fingers::Update(float seconds) {
    for (int seat = 0; seat < kSeats; ++seat) {
        Finger& finger = fingers_[seat];
        finger.rested += seconds;
        const bool hasRested = finger.rested >= kShortestRest;
        const std::optional<Path> path = PathOf(seat);
        if (!finger.position) {
            if (path && hasRested) Land(seat, path->from);
        } else if (path && !finger.mustLift) {
            Drag(seat, path->to, seconds);
        } else if (hasRested) {
            TakeOff(seat);
        }
        // hasRested was read before Land zeroed the clock, so a tap's intent is dropped in the
        // same update in which it lands, and the finger comes up once it has rested. A tap that
        // could not land is dropped here too.
        if (finger.intent && finger.intent->isTap && hasRested) Lift(seat);
    }
}

std::optional<Fingers::Path> Fingers::PathOf(int seat) const {
    const std::optional<Intent>& intent = fingers_.at(seat).intent;
    if (!intent) return {};
    if (intent->aim == Aim::Point || intent->aim == Aim::ClickButton) return Path{intent->value, intent->value};

    const auto control = FindControl(seat, intent->aim == Aim::Joystick ? ControlKind::Joystick : ControlKind::Button);
    if (!control) return {};
    const Vec2 centre = control->ScreenCentre();
    // Half the control's width as it appears on the screen. With the centre at (200, 200) and a
    // radius of 80, a stick of (0.5, 0) leads to (240, 200).
    const float radius = Length(control->LocalToScreen({control->ResolvedSize().x / 2, 0}) - centre);
    return Path{centre, centre + intent->value * radius};
}

void Fingers::Land(int seat, Vec2 point) {
    Finger& finger = fingers_[seat];
    // The finger stays up, and a lasting intent tries again in the next update.
    if (finger.intent->aim != Aim::ClickButton && BelongsToUi(point)) return;
    input::PointerDown(kFirstPointer + seat, point);
    finger.position = point;
    finger.rested = 0;
}

void Fingers::Drag(int seat, Vec2 target, float seconds) {
    Vec2& position = *fingers_[seat].position;
    if (position == target) return;
    // On a screen 1080 high, a frame of 1/60 s allows 4 * 1080 / 60 = 72 pixels.
    const float reach = kTopSpeed * screen::Size().y * seconds;
    position = Length(target - position) <= reach ? target : position + Normalized(target - position) * reach;
    input::PointerMove(kFirstPointer + seat, position);
}

void Fingers::TakeOff(int seat) {
    input::PointerUp(kFirstPointer + seat);
    // Clears the position and mustLift but keeps the intent, so an order given during the lift is
    // carried out after the rest.
    fingers_[seat] = {.intent = fingers_[seat].intent, .rested = 0};
}

}  // namespace kb::playtest
