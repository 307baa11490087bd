#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/paint/DrawList.h"
#include "engine/ui/paint/Textures.h"

// Turns graphics into quads.
namespace kb::ui {

// An element's rectangle as the screen sees it.
class Surface {
public:
    Surface(const Mat4& canvasToClip, const Placement& placement);

    Vec2 Size() const { return placement_.size; }
    Vec4 ToClip(Vec2 local) const { return canvasToClip_ * Vec4(placement_.ToCanvas(local), 0, 1); }
    // At its centre; 0 behind the camera.
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Mat4 canvasToClip_;
    Placement placement_;
    float pixelsPerUnit_ = 0;
};

// Anticlockwise from the bottom left.
inline constexpr std::array<Vec2, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// `height` is 0 at the gradient's bottom and 1 at its top.
Color TintAt(Color color, const std::optional<Gradient>& gradient, float height);

void AddImage(DrawList& list, const Image& image, const Surface& surface, const Textures::Sheet* sheet);
void AddText(DrawList& list, const Text& text, const Surface& surface, unsigned atlas);

}  // namespace kb::ui
