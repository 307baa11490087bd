// Lets a test in the browser ask the running app what a person would see: which scene is on, how many frames
// have passed, where a control or another element lies and where all that can be pressed lie, how full a bar is, what
// a text or a slider shows, which texts can be read, which fingers are down, and where things stand and how much of
// the screen they take.
// It acts on nothing.

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/base/EnumName.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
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

std::string BoxOf(Vec2 topLeft, Vec2 bottomRight) {
    return fmt::format(R"({{"left":{},"top":{},"right":{},"bottom":{}}})", topLeft.x, topLeft.y, bottomRight.x,
                       bottomRight.y);
}

std::string Box(const ui::Rect& rect) {
    const Vec2 half = rect.ResolvedSize() / 2.0f;
    return BoxOf(ToPage(rect.LocalToScreen({-half.x, half.y})), ToPage(rect.LocalToScreen({half.x, -half.y})));
}

std::string BoxOf(const ui::Control& control) {
    return Box(*control.object().GetInParents<ui::Rect>());
}

std::string Control(std::string_view name) {
    const Ref<ui::Control> control = VisibleControl(name);
    return control ? BoxOf(*control) : "null";
}

// Every control that a finger on its middle would reach, with its name: panels and dimmed backdrops only stop fingers.
std::string Controls() {
    std::string boxes;
    for (const Ref<ui::Control>& control : scenes::Active().FindAll<ui::Control>()) {
        if (dynamic_cast<const ui::Blocker*>(control.Get())) continue;
        const Ref<ui::Rect> rect = control->object().GetInParents<ui::Rect>();
        if (!rect || !rect->IsShown() || ui::ControlAt(rect->ScreenCentre()).Get() != control.Get()) continue;
        if (!boxes.empty()) boxes += ",";
        boxes +=
            fmt::format(R"({{"name":{},"box":{}}})", nlohmann::json(control->object().Path()).dump(), BoxOf(*control));
    }
    return "[" + boxes + "]";
}

std::string Texts() {
    std::string texts;
    for (const Ref<ui::Text>& label : scenes::Active().FindAll<ui::Text>()) {
        const Ref<ui::Rect> rect = label->object().GetInParents<ui::Rect>();
        if (label->text.empty() || !rect || !rect->IsShown() || label->color.a == 0) continue;
        texts += (texts.empty() ? "" : ",") + nlohmann::json(label->text).dump();
    }
    return "[" + texts + "]";
}

// Whether it is called so, or with "Panel/Logo", called so within an object called so.
bool IsAt(const Object& object, std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (above->name == path.substr(0, slash)) return true;
    }
    return false;
}

// The first element of that name that shows, whether a finger could reach it or not.
Ref<ui::Rect> ShownElement(std::string_view name) {
    for (const Ref<ui::Rect>& rect : scenes::Active().FindAll<ui::Rect>()) {
        if (IsAt(rect->object(), name) && rect->IsShown()) return rect;
    }
    return {};
}

std::string Element(std::string_view name) {
    const Ref<ui::Rect> rect = ShownElement(name);
    return rect ? Box(*rect) : "null";
}

// How full a bar is.
std::string Fill(std::string_view name) {
    const Ref<ui::Rect> rect = ShownElement(name);
    const Ref<ui::Image> image = rect ? rect->object().Get<ui::Image>() : Ref<ui::Image>();
    return image ? fmt::format("{}", image->fillAmount) : "null";
}

// What the element, or the first text within it, says.
std::string Text(std::string_view name) {
    const Ref<ui::Rect> rect = ShownElement(name);
    const Ref<ui::Text> text = rect ? rect->object().GetInChildren<ui::Text>() : Ref<ui::Text>();
    return text ? nlohmann::json(text->text).dump() : "null";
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

// The part of the page that each child of a root object covers, as the main camera shows it; null for one that is
// switched off or shows nothing. "Players" gives the characters.
std::string Extents(std::string_view name) {
    const Ref<Object> root = scenes::Active().FindByName(name);
    const Ref<Camera> camera = Camera::Main();
    if (!root || !camera) return "null";
    std::string extents;
    for (const Ref<Object>& child : root->Children()) {
        Vec2 low{1e30f};
        Vec2 high{-1e30f};
        for (const Ref<MeshRenderer>& renderer : child->GetAllInChildren<MeshRenderer>()) {
            if (!renderer->mesh) continue;
            const Mat4& toWorld = renderer->transform().WorldMatrix();
            for (const Vertex& vertex : renderer->mesh->vertices) {
                const Vec2 seen =
                    ToPage(Vec2(camera->WorldToViewport(Vec3(toWorld * Vec4(vertex.position, 1)))) * screen::Size());
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        extents += extents.empty() ? "" : ",";
        extents += low.x > high.x ? "null" : BoxOf({low.x, low.y}, {high.x, high.y});
    }
    return "[" + extents + "]";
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
    if (kind == "element") return Element(name);
    if (kind == "fill") return Fill(name);
    if (kind == "text") return Text(name);
    if (kind == "controls") return Controls();
    if (kind == "texts") return Texts();
    if (kind == "extents") return Extents(name);
    if (kind == "slider") return SliderValue(name);
    if (kind == "positions") return Positions(name);
    return "null";
}

}  // namespace
}  // namespace kb

// "scene", "frame", "fingers", "control:NAME", "controls", "element:NAME", "fill:NAME", "text:NAME", "slider:NAME",
// "texts", "positions:NAME" or "extents:NAME", where the name of an element may also be "PARENT/NAME"; the answer is
// JSON, null if there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kb_probe(const char* question) {
    static std::string answer;
    answer = kb::Answer(question);
    return answer.c_str();
}
