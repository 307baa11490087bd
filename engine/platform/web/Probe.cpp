// Lets a test in the browser ask the running app what a person would see: which scene is on, how many frames
// have passed, where a control lies, what a slider shows, which fingers are down and where things stand.
// It acts on nothing.

#include <emscripten.h>

#include <string>
#include <string_view>

#include "engine/base/EnumName.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace kb {
namespace {

// As shares of the canvas, from its top left, which is how the page measures.
Vec2 ToPage(Vec2 screen) {
    const Vec2 window = (screen + screen::Origin()) / screen::WindowSize();
    return {window.x, 1 - window.y};
}

bool IsCalled(const Object& object, std::string_view name) {
    if (object.name == name) return true;
    for (const Ref<ui::Text>& label : object.GetAllInChildren<ui::Text>()) {
        if (label->text == name) return true;
    }
    return false;
}

// The last one named so, or labelled so, that a finger on its centre would reach.
Ref<ui::Control> VisibleControl(std::string_view name) {
    Ref<ui::Control> found;
    for (const Ref<ui::Control>& control : scenes::Active().FindAll<ui::Control>()) {
        const Ref<ui::Rect> rect = control->object().GetInParents<ui::Rect>();
        if (!rect || !rect->IsShown() || !IsCalled(control->object(), name)) continue;
        if (ui::ControlAt(rect->ScreenCentre()).Get() == control.Get()) found = control;
    }
    return found;
}

std::string Control(std::string_view name) {
    const Ref<ui::Control> control = VisibleControl(name);
    if (!control) return "null";
    const ui::Rect& rect = *control->object().GetInParents<ui::Rect>();
    const Vec2 half = rect.ResolvedSize() / 2.0f;
    const Vec2 topLeft = ToPage(rect.LocalToScreen({-half.x, half.y}));
    const Vec2 bottomRight = ToPage(rect.LocalToScreen({half.x, -half.y}));
    return fmt::format(R"({{"left":{},"top":{},"right":{},"bottom":{}}})", topLeft.x, topLeft.y, bottomRight.x,
                       bottomRight.y);
}

std::string SliderValue(std::string_view name) {
    const Ref<ui::Control> control = VisibleControl(name);
    const auto* slider = control ? dynamic_cast<const ui::Slider*>(control.Get()) : nullptr;
    return slider ? fmt::format("{}", slider->Value()) : "null";
}

std::string ToJson(Vec3 position) {
    return fmt::format("[{},{},{}]", position.x, position.y, position.z);
}

// Where a root object and each of its children stand, in order: "Players" gives the seats, whatever they are called.
std::string Positions(std::string_view name) {
    const Ref<Object> object = scenes::Active().FindByName(name);
    if (!object) return "null";
    std::string positions = ToJson(object->Position());
    for (const Ref<Object>& child : object->Children()) positions += "," + ToJson(child->Position());
    return "[" + positions + "]";
}

// The phase of each finger on the screen in this frame: ["Began", "Stationary"].
std::string Fingers() {
    std::string phases;
    for (const Touch& touch : input::AllTouches())
        phases += fmt::format("{}\"{}\"", phases.empty() ? "" : ",", EnumName(touch.phase));
    return "[" + phases + "]";
}

std::string Answer(std::string_view question) {
    const auto colon = question.find(':');
    const std::string_view kind = question.substr(0, colon);
    const std::string_view name = colon == std::string_view::npos ? "" : question.substr(colon + 1);
    if (kind == "scene") return fmt::format("{}", scenes::ActiveIndex());
    if (kind == "frame") return fmt::format("{}", time::FrameNumber());
    if (kind == "fingers") return Fingers();
    if (kind == "control") return Control(name);
    if (kind == "slider") return SliderValue(name);
    if (kind == "positions") return Positions(name);
    return "null";
}

}  // namespace
}  // namespace kb

// "scene", "frame", "fingers", "control:NAME", "slider:NAME" or "positions:NAME"; the answer is JSON, null if there is
// none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kb_probe(const char* question) {
    static std::string answer;
    answer = kb::Answer(question);
    return answer.c_str();
}
