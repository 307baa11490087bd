/*
 * Sets a string as positioned glyphs around the centre of its box. Typeset decodes the text,
 * breaks it into lines and, if it may shrink, breaks it again at ever smaller sizes until it fits.
 * Line breaking works in ems, so the box is divided by the em on the way in and the results
 * multiplied by it on the way out.
 */
#include "engine/ui/Typesetting.h"

#include <bit>
#include <string_view>

#include "engine/ui/Font.h"

namespace kb::ui {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.2f;

std::u32string Decode(std::string_view utf8) {
    std::u32string codes;
    for (const unsigned char byte : utf8) {
        // None for ASCII, one for a continuation byte, more for a leading byte. C3 A9 gives 3,
        // then 3 << 6 | 0x29, which is E9.
        const int leadingOnes = std::countl_one(byte);
        const char32_t payload = byte & (0x7F >> leadingOnes);
        if (leadingOnes == 1 && !codes.empty()) {
            codes.back() = codes.back() << 6 | payload;
        } else {
            codes += payload;
        }
    }
    return codes;
}

// Lengths are in ems here.
float AdvanceOf(char32_t code, const TextSettings& text) {
    return Font::Get().GlyphOf(code).advance / fontfile::kEm + 2 * text.weight;
}

struct Line {
    std::u32string_view codes;
    float width = 0;
};

// Up to a line break, or to the last space that lets it fit. A word that is too long stays whole.
Line FirstLine(std::u32string_view codes, const TextSettings& text, float widest) {
    std::optional<Line> upToSpace;
    float width = 0;
    std::size_t end = 0;
    for (; end < codes.size() && codes[end] != '\n'; ++end) {
        // The width is noted before the space is added, so a trailing space doesn't shift a
        // centred line.
        if (codes[end] == ' ') upToSpace = Line{codes.substr(0, end), width};
        width += AdvanceOf(codes[end], text);
        if (text.wrap && width > widest && upToSpace) return *upToSpace;
    }
    return {codes.substr(0, end), width};
}

struct Block {
    std::vector<Line> lines;
    Vec2 extent{0, 0};
};

Block BreakLines(std::u32string_view codes, const TextSettings& text, float widest) {
    Block block;
    // The 1 skips the space or line break that ended the line. A line break at the very end thus
    // adds no empty line.
    for (std::size_t start = 0; start < codes.size(); start += block.lines.back().codes.size() + 1) {
        block.lines.push_back(FirstLine(codes.substr(start), text, widest));
        block.extent.x = std::max(block.extent.x, block.lines.back().width);
        block.extent.y += block.lines.size() == 1 ? 1 : text.lineSpacing;
    }
    return block;
}

float LineStart(Align align, float lineWidth, float boxWidth) {
    if (align == Align::Centre) return -lineWidth / 2;
    return align == Align::Left ? -boxWidth / 2 : boxWidth / 2 - lineWidth;
}

}  // namespace

SetText Typeset(const TextSettings& text, Vec2 box) {
    if (text.size <= 0) return {};
    const std::u32string codes = Decode(text.text);
    float em = text.size;
    Block block = BreakLines(codes, text, box.x / em);
    // Wrapping changes with the em, hence the new lines at each step. It ends after 40 steps at
    // most, just under a fifth of the size.
    while (text.shrinkToFit && em > text.size * kSmallestShare && glm::any(glm::greaterThan(block.extent * em, box))) {
        em *= kShrinkStep;
        block = BreakLines(codes, text, box.x / em);
    }

    SetText set{.em = em, .extent = block.extent * em};
    // Capitals, not the whole em, are what the eye wants centred.
    float baseline = (block.extent.y - 1 - Font::kCapHeight) / 2;
    for (const Line& line : block.lines) {
        float pen = LineStart(text.align, line.width, box.x / em) + text.weight;
        for (const char32_t code : line.codes) {
            const fontfile::Glyph& glyph = Font::Get().GlyphOf(code);
            // A space adds no letter but still moves the pen.
            if (glyph.height > 0) set.letters.push_back({&glyph, Vec2(pen, baseline) * em});
            pen += AdvanceOf(code, text);
        }
        baseline -= text.lineSpacing;
    }
    return set;
}

}  // namespace kb::ui
