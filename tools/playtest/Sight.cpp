/*
 * Answers what can be seen in the active scene: buttons, texts, a seat's figure and the state of
 * the match. Nothing is kept between calls, so an answer holds for the moment it was asked.
 * Buttons are tested by asking which control lies at their centre, which leaves out those covered
 * by something else.
 */
#include "tools/playtest/Sight.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "games/common/MatchState.h"

namespace kb::playtest {
namespace {

bool IsShown(const Component& element) {
    const Ref<ui::Rect> rect = element.object().GetInParents<ui::Rect>();
    return element.IsLive() && rect && rect->IsShown();
}

bool IsVisible(ui::Button& button) {
    // IsShown goes first because it makes sure of the rectangle that CentreOf relies on.
    return IsShown(button) && ui::ControlAt(CentreOf(button)).Get() == &button;
}

// The whole text must match, letter case included, either the object's name or one of the labels
// beneath it.
bool IsCalled(const ui::Button& button, std::string_view text) {
    if (button.object().name == text) return true;
    const auto labels = button.object().GetAllInChildren<ui::Text>();
    return std::any_of(labels.begin(), labels.end(), [&](Ref<ui::Text> label) { return label->text == text; });
}

render::Bounds BoundsOf(const Mesh& mesh) {
    render::Bounds bounds;
    // Each vertex goes in as a box without size. A mesh with no vertices leaves the bounds empty.
    for (const Vertex& vertex : mesh.vertices) bounds.Include({vertex.position, vertex.position});
    return bounds;
}

}  // namespace

std::vector<Ref<ui::Button>> VisibleButtons() {
    auto buttons = scenes::Active().FindAll<ui::Button>();
    std::erase_if(buttons, [](Ref<ui::Button> button) { return !IsVisible(*button); });
    return buttons;
}

Ref<ui::Button> FindButton(std::string_view text) {
    Ref<ui::Button> last;
    for (const Ref<ui::Button>& button : scenes::Active().FindAll<ui::Button>()) {
        // When several visible buttons match, the last in scene order wins. The name is compared
        // first, which spares the others the search for a control at their centre.
        if (IsCalled(*button, text) && IsVisible(*button)) last = button;
    }
    return last;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<ui::Text>& text : scenes::Active().FindAll<ui::Text>()) {
        if (IsShown(*text) && text->color.a > 0 && !text->text.empty()) texts.push_back(text->text);
    }
    return texts;
}

// The component must have a rectangle on its object or above it; there is no check here.
Vec2 CentreOf(const Component& element) {
    return element.object().GetInParents<ui::Rect>()->ScreenCentre();
}

std::optional<render::Bounds> WhereSeatIsSeen(int seat) {
    const Ref<MatchState> match = scenes::Active().Find<MatchState>();
    const Ref<Object> figure = match ? match->SeatObject(seat) : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!figure || !figure->IsActive() || !camera) return {};
    render::Bounds drawn;
    for (const Ref<MeshRenderer>& renderer : figure->GetAllInChildren<MeshRenderer>()) {
        // Parts that are fully transparent, switched off or without a mesh add nothing to the box.
        if (!renderer->IsLive() || !renderer->mesh || renderer->material->color.a <= 0) continue;
        drawn.Include(BoundsOf(*renderer->mesh).Transformed(renderer->transform().WorldMatrix()));
    }
    constexpr float kSpeck = 0.01f;  // From its middle to a corner: what has shrunk to this is gone.
    // A box that has taken in nothing still has its low corner above its high one.
    if (drawn.low.x > drawn.high.x || drawn.Radius() < kSpeck) return {};
    render::Bounds seen;
    // Projects all eight corners, since the camera may look from any side and any of them can end
    // up outermost on the viewport.
    for (const float x : {drawn.low.x, drawn.high.x}) {
        for (const float y : {drawn.low.y, drawn.high.y}) {
            for (const float z : {drawn.low.z, drawn.high.z}) {
                const Vec3 corner = camera->WorldToViewport({x, y, z});
                seen.Include({corner, corner});
            }
        }
    }
    return seen;
}

std::string Status() {
    const Ref<MatchState> match = scenes::Active().Find<MatchState>();
    return match ? std::string(match->StatusName()) : "";
}

bool ShowsEndPanel() {
    const Scene& scene = scenes::Active();
    // Once a RestartButton is found, this line alone decides. With a ContinueButton beside it, the
    // panel does not count as the end.
    if (scene.FindByName("RestartButton")) return !scene.FindByName("ContinueButton") && FindButton("RestartButton");
    // A game with a panel of its own offers the next match on it, by its player counts.
    const Ref<MatchState> match = scene.Find<MatchState>();
    return match && match->IsDecided() && FindButton("Players2");
}

}  // namespace kb::playtest
