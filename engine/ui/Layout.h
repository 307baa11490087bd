#pragma once

#include <functional>

#include "engine/ui/Canvas.h"

namespace kb::ui {

// Where an element lies on its canvas. Both have their origin at their centre.
struct Placement {
    glm::mat2 axes{1};
    Vec2 centre{0, 0};
    Vec2 size{0, 0};

    Vec2 ToCanvas(Vec2 local) const { return centre + axes * local; }
    // The centre, for a collapsed one.
    Vec2 ToLocal(Vec2 onCanvas) const;
    bool Contains(Vec2 onCanvas) const;
    // By a scale of 0, here or above.
    bool IsCollapsed() const;
};

Placement PlacementOf(const Object& element);

// Visits what is switched on and not collapsed, from the bottom up. The visitor must leave the hierarchy alone.
using ElementVisitor = std::function<void(const Object&, const Placement&)>;
void VisitShown(const Canvas& canvas, const ElementVisitor& visit);

Vec2 CanvasToScreen(Vec2 onCanvas);
Vec2 ScreenToCanvas(Vec2 screen);

}  // namespace kb::ui
