#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/FontFile.h"

namespace kb::ui {

// The one typeface, as the build has baked it.
class Font {
public:
    static constexpr float kCapHeight = 0.7f;  // In ems.

    // Reads it on first use.
    static const Font& Get();

    // A question mark stands in for what it lacks.
    const fontfile::Glyph& GlyphOf(char32_t code) const;
    int AtlasWidth() const { return header_.atlasWidth; }
    int AtlasHeight() const { return header_.atlasHeight; }
    const std::uint8_t* AtlasTexels() const { return atlas_.data(); }

private:
    Font();

    const fontfile::Glyph* Find(char32_t code) const;

    fontfile::Header header_{};
    std::vector<fontfile::Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_;
};

}  // namespace kb::ui
