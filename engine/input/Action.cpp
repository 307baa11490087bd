/*
 * Turns the state of keys and touches into started, performed and canceled events. Poll reads the
 * bindings afresh, compares the result with the previous reading and raises events where the two
 * differ. Enabling takes a first reading as the baseline and joins the live list, from which the
 * input update polls its actions.
 */
#include "engine/input/Action.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/LiveList.h"

namespace kb {
namespace {

// From a control path's "upArrow" to the scancode's "Up".
std::string ScancodeName(std::string_view key) {
    if (key == "rightCtrl") return "Right Ctrl";
    if (key.ends_with("Arrow")) key.remove_suffix(5);
    std::string name(key);
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    // "space" becomes "Space" and "w" becomes "W".
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// The mouse is a finger like any other here. Controls of devices that the app does not read are always at rest.
Vec2 ReadControl(const Binding::Control& control) {
    constexpr std::string_view kKeyboard = "<Keyboard>/";
    const std::string_view path = control.path;
    if (path.starts_with(kKeyboard)) {
        return input::IsKeyDown(ScancodeName(path.substr(kKeyboard.size()))) ? control.direction : Vec2{0, 0};
    }
    if (!path.starts_with("<Touchscreen>/") && !path.starts_with("<Mouse>/")) return {0, 0};
    for (const Touch& touch : input::AllTouches()) {
        // A finger in its last frame already counts as lifted, so the release shows in the same
        // frame as its Ended or Canceled phase.
        if (touch.IsOver()) continue;
        if (path.ends_with("/position")) return touch.position;
        if (path.ends_with("/press") || path.ends_with("/leftButton")) return control.direction;
    }
    return {0, 0};
}

}  // namespace

bool Action::IsBoundTo(std::string_view path) const {
    return std::any_of(bindings.begin(), bindings.end(), [&](const Binding& binding) {
        const auto& controls = binding.controls;
        return std::any_of(controls.begin(), controls.end(), [&](const auto& control) { return control.path == path; });
    });
}

void Action::Enable() {
    if (std::exchange(enabled_, true)) return;
    // Whatever is held now becomes the baseline, so the first Poll finds no change. As inProgress_
    // is still false, letting go of it later raises no canceled.
    last_ = Read();
    LiveList<Action>::Join(*this);
}

void Action::Disable() {
    if (std::exchange(enabled_, false)) LiveList<Action>::Leave(*this);
    inProgress_ = false;
}

Action::Reading Action::Read() const {
    Reading furthest;
    for (const Binding& binding : bindings) {
        Vec2 value{0, 0};
        for (const Binding::Control& control : binding.controls) value += ReadControl(control);
        // W and D together add up to (1, 1), which becomes about (0.71, 0.71), so a diagonal is no
        // stronger than a straight push. Left and right together cancel out and read as rest.
        if (binding.controls.size() > 1) value = Normalized(value);
        // On a tie the earlier binding wins. A value of zero is not longer than the initial one,
        // so a reading at rest has the interaction None.
        if (Length(value) > Length(furthest.value)) furthest = {value, binding.interaction};
    }
    return furthest;
}

void Action::Poll() {
    const Reading now = Read();
    const Reading before = std::exchange(last_, now);
    // The input update polls a snapshot, so an action that an earlier callback has disabled can
    // still arrive here and has to stay silent.
    if (!enabled_ || now.value == before.value) return;

    const bool isDown = now.value != Vec2{0, 0};
    // A reading at rest carries no interaction, so on release the one from the previous reading
    // decides.
    const Interaction interaction = isDown ? now.interaction : before.interaction;
    const auto perform = [&] { performed.Raise({ActionPhase::Performed, now.value}); };
    if (interaction == Interaction::None && type_ == ActionType::PassThrough) return perform();

    if (isDown && before.value == Vec2{0, 0}) {
        inProgress_ = true;
        started.Raise({ActionPhase::Started, now.value});
        perform();
    } else if (isDown) {
        if (interaction == Interaction::None && type_ == ActionType::Value) perform();
    } else if (std::exchange(inProgress_, false)) {
        if (interaction == Interaction::PressAndRelease) perform();
        canceled.Raise({ActionPhase::Canceled, now.value});
    }
}

}  // namespace kb
