/*
 * Lets a seat's keys act as a pointer on its control. FollowKeys asks Push where the keys point,
 * turns that into a screen point within the rect and reports down, move or up to the input.
 * isDown_ remembers whether the pointer is down, so that a down is matched by one up or cancel.
 */
#include "engine/input/SeatKeys.h"

#include <array>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/LiveList.h"
#include "engine/ui/Canvas.h"

namespace kb {
namespace {

struct Keys {
    const char *up, *left, *down, *right, *button;
};

// The row is the seat, and at() throws for a seat outside 0 to 3. No key stands in two rows, so
// seats do not disturb one another.
constexpr std::array<Keys, 4> kKeys{{
    {"W", "A", "S", "D", "C"},
    {"Up", "Left", "Down", "Right", "N"},
    {"I", "J", "K", "L", "Q"},
    {"T", "F", "G", "H", "P"},
}};

// Just inside the control, so that the finger also begins on it.
constexpr float kReach = 0.49f;

}  // namespace

std::vector<std::string> KeysOf(int seat, ControlKind kind) {
    const Keys& keys = kKeys.at(seat);
    if (kind == ControlKind::Button) return {keys.button};
    return {keys.up, keys.left, keys.down, keys.right};
}

void SeatKeys::OnEnable() {
    LiveList<SeatKeys>::Join(*this);
}

void SeatKeys::OnDisable() {
    LiveList<SeatKeys>::Leave(*this);
    // FollowKeys no longer runs once the list is left, so a held finger has to be ended here.
    if (std::exchange(isDown_, false)) input::PointerCancel(Pointer());
}

std::int64_t SeatKeys::Pointer() const {
    return std::numeric_limits<std::int64_t>::min() + Life().slot;
}

std::optional<Vec2> SeatKeys::Push() const {
    const Keys& keys = kKeys.at(seat);
    if (kind == ControlKind::Button) return input::IsKeyDown(keys.button) ? std::optional(Vec2{0, 0}) : std::nullopt;
    const bool up = input::IsKeyDown(keys.up), left = input::IsKeyDown(keys.left);
    const bool down = input::IsKeyDown(keys.down), right = input::IsKeyDown(keys.right);
    // No key down means no finger, unlike a push of zero: left and right together keep the finger
    // down at the centre.
    if (!up && !left && !down && !right) return std::nullopt;
    return Normalized(Vec2(right - left, up - down));
}

void SeatKeys::FollowKeys() {
    const std::optional<Vec2> push = Push();
    const Ref<ui::Rect> rect = object().Get<ui::Rect>();
    if (!push || !rect) {
        if (std::exchange(isDown_, false)) input::PointerUp(Pointer());
        return;
    }
    const Vec2 centre = rect->ScreenCentre();
    // Measured on the screen, so the scale of the rect is included. A width of 200 gives 98 local
    // units, and the same reach serves for up and down.
    const float reach = Length(rect->LocalToScreen({rect->ResolvedSize().x * kReach, 0}) - centre);
    const Vec2 position = centre + *push * reach;
    // The finger goes down at the pushed point straight away. Moves follow from the next frame,
    // for a joystick alone.
    if (!std::exchange(isDown_, true)) return input::PointerDown(Pointer(), position, input::PointerKind::Mouse);
    if (kind == ControlKind::Joystick) input::PointerMove(Pointer(), position);
}

}  // namespace kb
