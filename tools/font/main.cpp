// Bakes a font into the distance-field atlas that the canvas draws its text from.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/FontFile.h"

namespace {

using namespace kb::ui::fontfile;

// Fixed, because the place of every texel is counted with it; only the height grows.
constexpr int kAtlasWidth = 1024;

// The 12 signs listed and the 95 printable ASCII characters, from space to tilde. Sorting puts the
// glyph records in the file in order of their codes.
std::u32string Repertoire() {
    std::u32string codes = U"©°·×–—‘’“”•…";
    for (char32_t code = ' '; code <= '~'; ++code) codes += code;
    std::sort(codes.begin(), codes.end());
    return codes;
}

// FreeType reports success as 0.
void Check(FT_Error error, const std::string& step) {
    if (error) throw std::runtime_error("cannot " + step);
}

// Packs glyphs in rows, and grows downwards.
class Atlas {
public:
    void Add(char32_t code, const FT_GlyphSlotRec& slot) {
        const int width = static_cast<int>(slot.bitmap.width);
        const int height = static_cast<int>(slot.bitmap.rows);
        // A row may be filled to its last texel. At x_ = 1000 a glyph 24 wide still fits, while
        // one 25 wide starts a new row, below the tallest glyph so far.
        if (x_ + width > kAtlasWidth) {
            x_ = 0;
            y_ = height_;
        }
        height_ = std::max(height_, y_ + height);
        // Texels are stored row by row at a fixed width, so growing adds empty rows at the end and
        // leaves the earlier glyphs in place.
        texels_.resize(height_ * kAtlasWidth);
        for (int row = 0; row < height; ++row) {
            // Rows in the bitmap are `pitch` bytes apart, which can be more than the width.
            std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, width, &texels_[(y_ + row) * kAtlasWidth + x_]);
        }
        // FreeType gives the advance in 64ths of a pixel: 1312 means 20.5.
        glyphs_.push_back({code, slot.advance.x / 64.0f, slot.bitmap_left, slot.bitmap_top, width, height, x_, y_});
        x_ += width;
    }

    // Writes the header, the glyph records and the texels as they lie in memory, so a reader needs
    // the same struct layout and byte order.
    void Save(const std::string& path) const {
        const Header header{static_cast<std::int32_t>(glyphs_.size()), kAtlasWidth, height_};
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(glyphs_.data()), std::ssize(glyphs_) * sizeof(Glyph));
        file.write(reinterpret_cast<const char*>(texels_.data()), std::ssize(texels_));
        // Flushing here brings out a late failure, such as a full disk, which the stream's
        // destructor would swallow.
        if (!file.flush()) throw std::runtime_error("cannot write " + path);
    }

private:
    std::vector<Glyph> glyphs_;
    std::vector<std::uint8_t> texels_;
    int x_ = 0;
    int y_ = 0;
    int height_ = 0;
};

Atlas Bake(const std::string& fontPath) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    Check(FT_Init_FreeType(&library), "start FreeType");
    // The module "bsdf" makes fields from bitmaps. The spread has to be set before the first glyph
    // is rendered.
    Check(FT_Property_Set(library, "bsdf", "spread", &kSpread), "set the spread");
    Check(FT_New_Face(library, fontPath.c_str(), 0, &face), "read " + fontPath);
    // A width of 0 means the same as the height.
    Check(FT_Set_Pixel_Sizes(face, 0, kEm), "size the font");

    Atlas atlas;
    for (const char32_t code : Repertoire()) {
        // A field made from the bitmap is faster than one made from the outline, and clean where strokes overlap.
        Check(FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER), "render a glyph");
        // A space has no rows and so nothing to make a field from. It is still added, for the sake
        // of its advance.
        if (face->glyph->bitmap.rows > 0) Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF), "make a field");
        atlas.Add(code, *face->glyph);
    }
    // This frees the face as well. The atlas holds copies of the texels and does not need it any
    // more.
    FT_Done_FreeType(library);
    return atlas;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("expected a font and an output file");
    Bake(argv[1]).Save(argv[2]);
} catch (const std::exception& error) {
    std::cerr << "bake_font: " << error.what() << '\n';
    return 1;
}
