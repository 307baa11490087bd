/*
 * Sizes the canvas to the screen, keeps the list of enabled canvases, and answers a Rect's
 * questions about place and size. Nothing is cached here: the Rect methods ask PlacementOf anew
 * each time, and pass screen points through canvas units on the way.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/LiveList.h"
#include "engine/ui/Layout.h"

namespace kb::ui {

Vec2 CanvasSize() {
    const float aspect = screen::Aspect();
    // One side keeps its reference length and the other grows. An aspect of 2 gives 2160 by 1080,
    // and one of 4:3 gives 1920 by 1440.
    return glm::max(kReferenceSize, Vec2(kReferenceSize.y * aspect, kReferenceSize.x / aspect));
}

float UnitsPerPoint() {
    return CanvasSize().y * screen::PixelsPerPoint() / screen::Size().y;
}

std::vector<const Canvas*> Canvas::AllIn(CanvasSpace space) {
    std::vector<const Canvas*> found;
    for (const Canvas* canvas : LiveList<Canvas>::All()) {
        if (canvas->space == space) found.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the order of the live list and do not swap places
    // between frames.
    std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return found;
}

void Canvas::OnEnable() {
    LiveList<Canvas>::Join(*this);
}

void Canvas::OnDisable() {
    LiveList<Canvas>::Leave(*this);
}

Vec2 Rect::ResolvedSize() const {
    return PlacementOf(object()).size;
}

Vec2 Rect::LocalToScreen(Vec2 local) const {
    return CanvasToScreen(PlacementOf(object()).ToCanvas(local));
}

Vec2 Rect::ScreenToLocal(Vec2 screen) const {
    return PlacementOf(object()).ToLocal(ScreenToCanvas(screen));
}

bool Rect::Contains(Vec2 screen) const {
    return PlacementOf(object()).Contains(ScreenToCanvas(screen));
}

bool Rect::IsShown() const {
    return object().IsActive() && !PlacementOf(object()).IsCollapsed();
}

Object& AddElement(Object& parent, std::string name, Vec2 position, const RectSettings& rect) {
    Object& element = parent.AddChild(std::move(name), {.position = Vec3(position, 0)});
    element.Add<Rect>(RectSettings(rect));
    return element;
}

Object& AddCover(Object& parent, std::string name) {
    // No size of its own plus the parent's whole size, so it follows the parent when that changes.
    return AddElement(parent, std::move(name), {0, 0}, {.size = {0, 0}, .stretch = {1, 1}});
}

}  // namespace kb::ui
