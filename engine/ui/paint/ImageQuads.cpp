/*
 * Turns one image into quads, with only the shader features it needs. The constructor gathers
 * sheet, shape, fill and shine in that order: the sheet replaces the brush and may shrink half_,
 * which the others build on. AddTo then emits a single quad, or a cheap middle with a rim around
 * it. What all corners share is in common_, and QuadOf adds the rest.
 */
#include "engine/ui/paint/Quads.h"

namespace kb::ui {
namespace {

// From this many pixels on, an image's middle is worth a quad that skips the shape's arithmetic.
constexpr float kLargeArea = 160 * 160;
// How far a rounded corner reaches into its rectangle, in radii: a little over 1 - cos 45.
constexpr float kCornerBite = 0.3f;
constexpr unsigned kEdgeFeatures = feature::kShaped | feature::kBarFilled | feature::kCircleFilled;

class ImageQuads {
public:
    ImageQuads(const Image& image, const Surface& surface, const Textures::Sheet* sheet)
        : image_(image), surface_(surface), half_(surface.Size() / 2.0f) {
        if (sheet) TakeSheet(*sheet);
        // A plain sprite with square corners does without the shape.
        if (!sheet || image.cornerRadius > 0 || image.outlineWidth > 0 || image.softness > 0) TakeShape();
        if (image.fill != Fill::Whole && image.fillAmount < 1) TakeFill();
        if (const Ref<Shine> shine = image.object().Get<Shine>(); shine && shine->IsLive()) TakeShine(*shine);
    }

    void AddTo(DrawList& list) const {
        const Quad outer = QuadOf(half_ + blur_);
        // Inside this the shape covers fully, without fade, outline or corner. A radius of 100
        // cuts 29.3 units off each axis at 45 degrees, and 30 are left out.
        const Vec2 middle = half_ - blur_ - image_.outlineWidth - common_.shape.radius * kCornerBite;
        // Clamped first, or two negative sides would make a positive area.
        const Vec2 pixels = glm::max(middle, 0.0f) * 2.0f * surface_.PixelsPerUnit();
        // A hollow image draws nothing in the middle, so leaving out any of it pays.
        const bool worthSplitting = pixels.x * pixels.y > (image_.hollow ? 0 : kLargeArea);
        // A fill may cut through the middle, so it needs the shape's arithmetic everywhere.
        if ((brush_.features & kEdgeFeatures) != feature::kShaped || !worthSplitting) {
            list.Add(brush_, {outer});
            return;
        }

        const Quad inner = QuadOf(middle);
        if (!image_.hollow) list.Add({brush_.features & ~kEdgeFeatures, brush_.texture, brush_.tiled}, {inner});
        std::vector<Quad> rim;
        // Four trapezoids, each between a side of the outer quad and the same side of the inner.
        for (int i = 0; i < 4; ++i) rim.push_back({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]});
        list.Add(brush_, rim);
    }

private:
    void TakeSheet(const Textures::Sheet& sheet) {
        brush_ = {feature::kTextured, sheet.texture, image_.tileSize.x > 0 && image_.tileSize.y > 0};
        // A sheet of 200 by 100 in half sides of 50 by 50 takes the smaller ratio, 0.25, and gets
        // 50 by 25.
        if (image_.keepAspect) half_ = sheet.size * std::min(half_.x / sheet.size.x, half_.y / sheet.size.y);
    }

    void TakeShape() {
        brush_.features |= feature::kShaped;
        // Half a pixel to either side smooths even a hard edge. At 2 pixels a unit, blur_ is 0.25
        // and the sharpness 2.
        blur_ = image_.softness + 0.5f / surface_.PixelsPerUnit();
        common_.outlineColor = image_.outlineColor * image_.color;
        // The cap on the radius is what turns kRound into a disc or a pill.
        common_.shape = {half_, std::min({image_.cornerRadius, half_.x, half_.y}), image_.outlineWidth};
        common_.edge = {.sharpness = 0.5f / blur_, .softened = image_.softness > 0 ? 1.0f : 0.0f};
    }

    void TakeFill() {
        // A square sprite has no shape yet; for others this sets the same values again.
        TakeShape();
        brush_.features |= image_.fill == Fill::Bar ? feature::kBarFilled : feature::kCircleFilled;
        common_.edge.fillAmount = image_.fillAmount;
    }

    void TakeShine(const Shine& shine) {
        const std::optional<float> progress = shine.Progress();
        if (!progress) return;
        brush_.features |= feature::kShining;
        const float halfWidth = shine.width * half_.x;
        // Takes the band past both ends, slant included. Half sides of 100 and 40 with a width of
        // 0.25 give 145.
        const float reach = half_.x + half_.y / 2 + halfWidth;
        common_.shine = {Lerp(-reach, reach, *progress), halfWidth, shine.brightness};
    }

    Quad QuadOf(Vec2 half) const {
        const Vec2 period = brush_.tiled ? image_.tileSize : half_ * 2.0f;
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            Vertex& vertex = quad[i] = common_;
            vertex.local = kCorners[i] * half;
            vertex.clip = surface_.ToClip(vertex.local);
            // Measured from half_, not half, so that the picture runs on unbroken from the middle
            // into the rim.
            vertex.uv = (half_ + vertex.local * Vec2(1, -1)) / period;
            const float height = 0.5f + 0.5f * vertex.local.y / half_.y;
            vertex.color = image_.hollow ? colors::kClear : TintAt(image_.color, image_.gradient, height);
        }
        return quad;
    }

    const Image& image_;
    const Surface& surface_;
    Vec2 half_;
    float blur_ = 0;  // How far the edge fades to either side.
    Brush brush_;
    Vertex common_;
};

}  // namespace

void AddImage(DrawList& list, const Image& image, const Surface& surface, const Textures::Sheet* sheet) {
    const bool unfilled = image.fill != Fill::Whole && image.fillAmount <= 0;
    // A side of 0 would divide by zero in QuadOf.
    if (unfilled || surface.Size().x <= 0 || surface.Size().y <= 0) return;
    ImageQuads(image, surface, sheet).AddTo(list);
}

}  // namespace kb::ui
