/*
 * Loads the font once, on first use, and looks up glyphs by character code. The file is a header,
 * then the glyphs, then the atlas with one byte for each pixel, and anything that does not fit
 * this exactly is reported as damaged.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/Assets.h"

namespace kb::ui {
namespace {

using fontfile::Glyph;

constexpr const char* kPath = "fonts/quicksand.font";
constexpr char32_t kStandIn = '?';

}  // namespace

const Font& Font::Get() {
    static const Font font;
    return font;
}

Font::Font() {
    const std::vector<std::uint8_t> bytes = assets::Read(kPath);
    if (bytes.size() < sizeof header_) assets::ThrowDamaged(kPath);
    std::memcpy(&header_, bytes.data(), sizeof header_);
    if (std::min({header_.glyphCount, header_.atlasWidth, header_.atlasHeight}) <= 0) assets::ThrowDamaged(kPath);

    // Counted in 64 bits, so large dimensions cannot overflow an int and pass the size check. The
    // counts were found positive above.
    const std::uint64_t glyphBytes = std::uint64_t{sizeof(Glyph)} * header_.glyphCount;
    const std::uint64_t atlasBytes = std::uint64_t{1} * header_.atlasWidth * header_.atlasHeight;
    if (bytes.size() != sizeof header_ + glyphBytes + atlasBytes) assets::ThrowDamaged(kPath);
    glyphs_.resize(header_.glyphCount);
    std::memcpy(glyphs_.data(), bytes.data() + sizeof header_, glyphBytes);
    atlas_.assign(bytes.end() - atlasBytes, bytes.end());
    if (!Find(kStandIn)) assets::ThrowDamaged(kPath);
}

const Glyph& Font::GlyphOf(char32_t code) const {
    const Glyph* glyph = Find(code);
    return glyph ? *glyph : *Find(kStandIn);
}

const Glyph* Font::Find(char32_t code) const {
    // A binary search: the file must hold its glyphs in ascending order of code.
    const auto found = std::lower_bound(glyphs_.begin(), glyphs_.end(), code,
                                        [](const Glyph& glyph, char32_t wanted) { return glyph.code < wanted; });
    return found != glyphs_.end() && found->code == code ? &*found : nullptr;
}

}  // namespace kb::ui
