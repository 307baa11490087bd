/*
 * Gathers what the platform reports and brings it to the game once a frame in Update. There the
 * queued key changes come first, then the seat keys that act as fingers, then the fingers and the
 * actions, so that a stage sees the results of those before it. The state of the devices is shared
 * through one object.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/input/ActionAsset.h"
#include "engine/input/Fingers.h"
#include "engine/input/SeatKeys.h"
#include "engine/scene/LiveList.h"

namespace kb::input {
namespace {

struct KeyChange {
    std::string key;
    bool down;
};

struct Devices {
    Fingers fingers;
    // std::less<> lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> keysDown;
    std::vector<KeyChange> keyChanges;
    bool hasSeenTouch = false;
    bool cameBack = false;
    bool isTouchScreen = false;
};

Devices devices;

// A key changes once in a frame, so that a stroke shorter than a frame is still seen.
void AdvanceKeys() {
    std::set<std::string> changed;
    std::erase_if(devices.keyChanges, [&](const KeyChange& change) {
        // Down, up and down again within one frame take effect over three frames: the first change
        // now, the others kept in their order for the next two.
        if (changed.contains(change.key)) return false;
        // A repeated down for a held key changes nothing. It is dropped without using up the key's
        // turn, so an up behind it still counts in this frame.
        const bool isNews =
            change.down ? devices.keysDown.insert(change.key).second : devices.keysDown.erase(change.key) > 0;
        if (isNews) changed.insert(change.key);
        return true;
    });
}

}  // namespace

const std::vector<Touch>& ActiveTouches() {
    return devices.fingers.Active();
}

const std::vector<Touch>& AllTouches() {
    return devices.fingers.All();
}

bool IsKeyDown(std::string_view key) {
    return devices.keysDown.contains(key);
}

float Axis(std::string_view name) {
    // The difference of two bools is an int, so D and Left held together give 1 - 1 = 0.
    const auto either = [](const char* letter, const char* arrow) { return IsKeyDown(letter) || IsKeyDown(arrow); };
    if (name == "Horizontal") return either("D", "Right") - either("A", "Left");
    if (name == "Vertical") return either("W", "Up") - either("S", "Down");
    return 0;
}

bool HearsBackKey() {
    // Actions are in this list just while they are enabled.
    const std::vector<Action*>& actions = LiveList<Action>::All();
    return std::any_of(actions.begin(), actions.end(),
                       [](const Action* action) { return action->IsBoundTo(kBackKey); });
}

bool PlaysByTouch() {
    return devices.hasSeenTouch || devices.isTouchScreen;
}

void ReportTouchScreen() {
    devices.isTouchScreen = true;
}

void PointerDown(std::int64_t pointer, Vec2 position, PointerKind kind) {
    // Seat keys report their finger as a mouse, so playing with keys does not switch PlaysByTouch
    // on.
    devices.hasSeenTouch |= kind == PointerKind::Finger;
    devices.fingers.Down(pointer, position);
}

void PointerMove(std::int64_t pointer, Vec2 position) {
    devices.fingers.Move(pointer, position);
}

void PointerUp(std::int64_t pointer) {
    devices.fingers.Lift(pointer, TouchPhase::Ended);
}

void PointerCancel(std::int64_t pointer) {
    devices.fingers.Lift(pointer, TouchPhase::Canceled);
}

void KeyChanged(std::string_view key, bool down) {
    devices.keyChanges.push_back({std::string(key), down});
}

// Keys are released at once, and queued changes go too, or a waiting down would leave its key
// held. Fingers are just marked and show Canceled at the next Update.
void FocusLost() {
    devices.fingers.CancelAll();
    devices.keyChanges.clear();
    devices.keysDown.clear();
}

void CameBack() {
    devices.cameBack = true;
}

void Reset() {
    devices = {};
}

void Update() {
    AdvanceKeys();
    // Has to stand between the keys and the fingers, so that a key pressed in this frame also puts
    // its finger down in this frame.
    for (SeatKeys* keys : LiveList<SeatKeys>::All()) keys->FollowKeys();
    devices.fingers.Advance();
    // Callbacks may enable, disable or destroy actions, so the loop runs over a snapshot and skips
    // those that are gone.
    for (const Ref<Action>& action : LiveList<Action>::Snapshot()) {
        if (action) action->Poll();
    }
    // The flag is cleared before the event, so a CameBack reported by a handler counts for the
    // next frame.
    if (std::exchange(devices.cameBack, false)) onCameBack.Raise();
}

}  // namespace kb::input
