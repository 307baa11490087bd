/*
 * Gives a control its seat's keys and sets caps around it that name them. AddKeys puts both
 * SeatKeys and KeysOrTouch on the control, and KeysOrTouch then checks, when enabled and on each
 * late frame, whether the caps should show.
 */
#include "art/ui/seat/KeyCaps.h"

#include "art/ui/seat/Parts.h"
#include "engine/input/Input.h"

namespace kb::art::seat {
namespace {

constexpr Vec2 kCapSize{42, 44};
constexpr float kJoystickRim = 96;
constexpr float kButtonRim = 108;

// Caps stand upright for all seats: people who share a keyboard sit on one side of the screen.
// `angle` is anticlockwise from the top.
void AddKeyCap(Object& parent, const std::string& key, float angle, float radius) {
    const Vec2 position = AngleAxis(angle, kForward) * kUp * radius;
    const ui::ImageSettings lip{
        .cornerRadius = 12, .gradient = Solid(kCreamLip), .outlineWidth = 3, .outlineColor = kInk};
    Object& cap = AddShape(parent, "Key" + key, position, kCapSize, lip).object();
    Object& face =
        AddShape(cap, "Face", {0, 2.5f}, kCapSize - Vec2(6, 11), {.cornerRadius = 9, .gradient = Solid(kCream)})
            .object();

    // A name longer than one character is taken for an arrow, which is turned by the angle of its
    // place.
    const bool isArrow = key.size() > 1;
    if (isArrow) {
        AddSprite(face, "key-arrow", {0, 0}, {26, 26}).transform().SetLocalEuler({0, 0, angle});
    } else {
        AddLabel(face, key, {.size = 25});
    }
}

}  // namespace

void KeysOrTouch::ShowWhatFits() {
    const bool byTouch = input::PlaysByTouch();
    if (keys) keys->SetActive(!byTouch);
    if (touch) touch->SetActive(byTouch);
}

void AddKeys(Object& control, int seat, ControlKind kind) {
    control.Add<SeatKeys>({.seat = seat, .kind = kind});
    Object& caps = control.AddChild("KeyCaps");
    // Sits on the control, not on the caps it switches off, so that it can bring them back.
    control.Add<KeysOrTouch>({.keys = caps});

    const std::vector<std::string> keys = KeysOf(seat, kind);
    if (kind == ControlKind::Joystick) {
        // The keys must come in the order up, left, down, right: key 1 sits at 90 degrees, on the
        // left.
        for (int i = 0; i < std::ssize(keys); ++i) AddKeyCap(caps, keys[i], 90.0f * i, kJoystickRim);
    } else {
        // Seat 0 gives -45, up and to the right; seat 2 gives 135, down and to the left.
        const float towardsMiddle = 90.0f * seat - 45;
        AddKeyCap(caps, keys.front(), towardsMiddle, kButtonRim);
    }
}

}  // namespace kb::art::seat
