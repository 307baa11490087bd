#pragma once

#include <cstdint>

// What tools/font bakes: a Header, its Glyphs by rising code, and the atlas at one byte a texel from the top down.
// A texel is 128 on a glyph's edge, and falls to 0 at kSpread texels outside it.
namespace kb::ui::fontfile {

inline constexpr int kEm = 96;  // Texels.
inline constexpr int kSpread = 24;

struct Header {
    std::int32_t glyphCount;
    std::int32_t atlasWidth;
    std::int32_t atlasHeight;
};

// In texels. Its box includes the spread.
struct Glyph {
    char32_t code;
    float advance;
    std::int32_t left, top;  // From the pen on the baseline, +y up.
    std::int32_t width, height;
    std::int32_t atlasX, atlasY;
};

}  // namespace kb::ui::fontfile
