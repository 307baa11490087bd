#include "engine/ui/Font.h"
#include "engine/ui/Typesetting.h"
#include "engine/ui/paint/Quads.h"

namespace kb::ui {
namespace {

using fontfile::kEm;
using fontfile::kSpread;

constexpr float kEdgeLevel = 128 / 255.0f;
constexpr float kLevelPerTexel = kEdgeLevel / kSpread;

// One coat of paint over all the letters.
struct Coat {
    float swell;  // Beyond the glyphs' own edges, in ems.
    Color color;
    std::optional<Gradient> gradient;
};

void AddCoat(std::vector<Quad>& quads, const SetText& set, const Coat& coat, const Surface& surface) {
    const Vec2 atlasSize(Font::Get().AtlasWidth(), Font::Get().AtlasHeight());
    const float unitsPerTexel = set.em / kEm;
    const float texelsPerPixel = 1 / (unitsPerTexel * surface.PixelsPerUnit());
    const float swell = std::min(coat.swell * kEm, kSpread - 1.0f);
    // The part of the spread that this coat does not reach need not be drawn.
    const float trim = std::max(kSpread - swell - texelsPerPixel - 1, 0.5f);
    const float ramp = std::min(texelsPerPixel, 2 * (kSpread - swell));

    for (const auto& [glyph, pen] : set.letters) {
        const Vec2 half = Vec2(glyph->width, glyph->height) / 2.0f;
        Quad& quad = quads.emplace_back();
        for (int i = 0; i < 4; ++i) {
            const Vec2 inBox = half + kCorners[i] * (half - trim);
            const Vec2 fromPen(glyph->left + inBox.x, glyph->top - inBox.y);
            quad[i].clip = surface.ToClip(pen + fromPen * unitsPerTexel);
            quad[i].uv = (Vec2(glyph->atlasX, glyph->atlasY) + inBox) / atlasSize;
            quad[i].color = TintAt(coat.color, coat.gradient, fromPen.y / (Font::kCapHeight * kEm));
            quad[i].edge = {.sharpness = 1 / (ramp * kLevelPerTexel), .level = kEdgeLevel - swell * kLevelPerTexel};
        }
    }
}

}  // namespace

void AddText(DrawList& list, const Text& text, const Surface& surface, unsigned atlas) {
    const SetText set = Typeset(text, surface.Size());
    std::vector<Quad> quads;
    if (text.outlineWidth > 0) {
        // All outlines go first, so that none cuts into a neighbour. They fade faster, or they would show through.
        const Color outline = text.outlineColor * text.color.WithAlpha(text.color.a * text.color.a);
        AddCoat(quads, set, {text.weight + text.outlineWidth, outline}, surface);
    }
    AddCoat(quads, set, {text.weight, text.color, text.gradient}, surface);
    list.Add({feature::kLettered, atlas}, quads);
}

}  // namespace kb::ui
