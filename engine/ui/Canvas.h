#pragma once

#include "engine/scene/Component.h"

// The UI is made of ordinary objects below a Canvas, drawn in the order of the hierarchy, later ones on top.
// An element's local position is its offset from its anchor in canvas units (+y up); its local scale and its turn
// about z (anticlockwise) apply around its pivot. So transforms and tweens work here as they do in the world.
// A scale of 0 hides an element with its children, and it takes no touches.
namespace kb::ui {

// The canvas is scaled so that this fits, and is wider or taller where the picture is.
inline constexpr Vec2 kReferenceSize{1920, 1080};
Vec2 CanvasSize();

// What a fingertip covers, each way, in the screen's points: a control smaller than this is missed.
inline constexpr float kFingerPoints = 44;
// The canvas units in a point of this screen: many on a small screen, which shows the whole canvas all the same.
float UnitsPerPoint();

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

enum class CanvasSpace {
    Screen,     // Over the world.
    Backdrop,   // Behind the world. It takes no touches, nor do the two below.
    World,      // At its object, one unit to a local unit, read from its -z side and hidden by what stands before it.
    Billboard,  // At its object and at its scale, facing the camera, over the world.
};

struct CanvasSettings {
    CanvasSpace space = CanvasSpace::Screen;
    int order = 0;  // Higher ones lie on top.
};

// A canvas below another is not a part of it. One that stands in the world has the size of its own Rect.
class Canvas : public ComponentWith<CanvasSettings> {
public:
    // The live ones of a space, from the bottom up.
    static std::vector<const Canvas*> AllIn(CanvasSpace space);

    bool StandsInWorld() const { return space == CanvasSpace::World || space == CanvasSpace::Billboard; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// How a control grows on a screen where it would be smaller than a finger, up to kFingerPoints each way. Where it is
// large enough, as on a monitor, it keeps the size it was made with.
enum class FingerFit {
    None,   // Nothing presses it, or it is large enough on every screen.
    Scale,  // Whole and the same each way, around its pivot, as though its scale were larger.
    Box,    // Its rectangle alone, and what stretches with it: the parts of fixed size stay as they are.
};

struct RectSettings {
    Vec2 size{100, 100};
    Vec2 anchor = anchor::kCentre;  // The point of the parent's rectangle that it hangs from.
    Vec2 pivot = anchor::kCentre;   // Its own point that hangs there.
    Vec2 stretch{0, 0};             // The share of the parent's size that is added to `size`.
    FingerFit finger = FingerFit::None;
};

// An element's rectangle. An object without one has its parent's size, and so makes a plain group.
class Rect : public ComponentWith<RectSettings> {
public:
    Vec2 ResolvedSize() const;
    // Between screen points and canvas units around the rectangle's centre.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 ScreenCentre() const { return LocalToScreen({0, 0}); }
    bool Contains(Vec2 screen) const;
    // Active, and not hidden by a scale of 0.
    bool IsShown() const;
};

// A child with a Rect.
Object& AddElement(Object& parent, std::string name, Vec2 position, const RectSettings& rect);
// A child that covers its parent.
Object& AddCover(Object& parent, std::string name);

struct VerticalLayoutSettings {
    int top = 0;
    int bottom = 0;
    float spacing = 0;
};

// Stacks its active children from the top down, centred in what the insets leave of its rectangle.
// A child's place in the stack takes the place of its anchor.
class VerticalLayout : public ComponentWith<VerticalLayoutSettings> {};

}  // namespace kb::ui
