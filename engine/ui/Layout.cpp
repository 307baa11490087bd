/*
 * Works out where elements lie by composing placements from a canvas down through its children.
 * PlacementOf climbs to the nearest canvas by recursion for a single element, while VisitShown
 * walks down and hands each placement on to the children. Both use PlaceCanvas and PlaceChild, so
 * they agree. Nothing is kept between calls.
 */
#include "engine/ui/Layout.h"

#include "engine/platform/Screen.h"

namespace kb::ui {
namespace {

// For an object without a Rect: it takes its parent's whole size.
constexpr RectSettings kGroup{.size = {0, 0}, .stretch = {1, 1}};
constexpr float kSmallestArea = 1e-10f;

const RectSettings& RectOf(const Object& element) {
    const Ref<Rect> rect = element.Get<Rect>();
    return rect ? *rect : kGroup;
}

Vec2 SizeWithin(const RectSettings& rect, Vec2 parentSize) {
    // A size of -20 with a stretch of 1 in a parent of 300 gives 280. A negative sum becomes 0.
    const Vec2 size = glm::max(rect.size + rect.stretch * parentSize, 0.0f);
    return rect.finger == FingerFit::Box ? glm::max(size, kFingerPoints * UnitsPerPoint()) : size;
}

// How much larger a control that grows whole is drawn than its scale says.
float FingerGrowth(const RectSettings& rect, Vec2 size) {
    if (rect.finger != FingerFit::Scale) return 1;
    const float smallerSide = std::min(size.x, size.y);
    // A side of 0 would divide by zero. If a finger needs 80 units and the smaller side is 50, the
    // growth is 1.6.
    return smallerSide > 0 ? std::max(1.0f, kFingerPoints * UnitsPerPoint() / smallerSide) : 1;
}

glm::mat2 Scaling(Vec2 scale) {
    return {scale.x, 0, 0, scale.y};
}

// The middle of a child's place in the stack, from its parent's centre.
Vec2 StackedCentre(const VerticalLayout& layout, const Object& child, Vec2 parentSize) {
    const Object& parent = layout.object();
    float depth = 0;
    float total = 0;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Object& sibling = parent.Child(i);
        // What is switched off takes no room, so the others close up.
        if (!sibling.IsSwitchedOn()) continue;
        const float height = SizeWithin(RectOf(sibling), parentSize).y;
        if (&sibling == &child) depth = total + height / 2;
        total += height + layout.spacing;
    }
    // The total holds one spacing too many, taken off here. Heights of 100 and 60 with a spacing
    // of 20 and no margins total 200, so the stack's top is at 90 and the centres are at 40 and
    // -60.
    return {0, (layout.bottom - layout.top + total - layout.spacing) / 2 - depth};
}

Placement PlaceChild(const Object& child, const Placement& parent, Ref<VerticalLayout> layout) {
    const RectSettings& rect = RectOf(child);
    const Vec2 size = SizeWithin(rect, parent.size);
    const Vec2 pivotToCentre = (0.5f - rect.pivot) * size;
    // The anchor is where the pivot goes. A stack gives centres instead, so the way from pivot to
    // centre is taken off here and added back below.
    const Vec2 anchor = layout && layout->IsEnabled() ? StackedCentre(*layout, child, parent.size) - pivotToCentre
                                                      : (rect.anchor - 0.5f) * parent.size;
    const glm::mat2 turn(glm::mat3_cast(child.LocalRotation()));
    const glm::mat2 axes = parent.axes * turn * Scaling(Vec2(child.LocalScale()) * FingerGrowth(rect, size));
    // The way to the centre goes through the child's own axes, so it turns and grows about its
    // pivot.
    return {axes, parent.ToCanvas(anchor + Vec2(child.LocalPosition())) + axes * pivotToCentre, size};
}

Placement PlaceCanvas(const Canvas& canvas) {
    // A canvas on the screen always has the full canvas size; one in the world has no parent to
    // stretch in, so only its rect's size counts.
    if (!canvas.StandsInWorld()) return {.axes = Scaling(canvas.transform().LocalScale()), .size = CanvasSize()};
    const RectSettings& rect = RectOf(canvas.object());
    return {.centre = (0.5f - rect.pivot) * rect.size, .size = rect.size};
}

void VisitShown(const Object& element, const Placement& placement, const ElementVisitor& visit) {
    if (placement.IsCollapsed()) return;
    visit(element, placement);
    if (element.ChildCount() == 0) return;
    const Ref<VerticalLayout> layout = element.Get<VerticalLayout>();
    for (int i = 0; i < element.ChildCount(); ++i) {
        const Object& child = element.Child(i);
        // A nested canvas is left out with all below it, as it has a placement of its own.
        if (child.IsSwitchedOn() && !child.Has<Canvas>())
            VisitShown(child, PlaceChild(child, placement, layout), visit);
    }
}

}  // namespace

Vec2 Placement::ToLocal(Vec2 onCanvas) const {
    return IsCollapsed() ? Vec2(0) : glm::inverse(axes) * (onCanvas - centre);
}

bool Placement::Contains(Vec2 onCanvas) const {
    return !IsCollapsed() && glm::all(glm::lessThanEqual(glm::abs(ToLocal(onCanvas)), size / 2.0f));
}

bool Placement::IsCollapsed() const {
    // The determinant multiplies down the hierarchy, so a zero scale in any parent shows here too.
    // Such axes have no inverse.
    return std::abs(glm::determinant(axes)) < kSmallestArea;
}

Placement PlacementOf(const Object& element) {
    if (const Ref<Canvas> canvas = element.Get<Canvas>()) return PlaceCanvas(*canvas);
    const Ref<Object> parent = element.Parent();
    if (!parent) return PlaceChild(element, {.size = CanvasSize()}, nullptr);
    return PlaceChild(element, PlacementOf(*parent), parent->Get<VerticalLayout>());
}

void VisitShown(const Canvas& canvas, const ElementVisitor& visit) {
    VisitShown(canvas.object(), PlaceCanvas(canvas), visit);
}

Vec2 CanvasToScreen(Vec2 onCanvas) {
    return (onCanvas / CanvasSize() + 0.5f) * screen::Size();
}

Vec2 ScreenToCanvas(Vec2 screen) {
    return (screen / screen::Size() - 0.5f) * CanvasSize();
}

}  // namespace kb::ui
