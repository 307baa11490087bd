#pragma once

#include <vector>

#include "engine/ui/FontFile.h"
#include "engine/ui/Graphic.h"

namespace kb::ui {

// In canvas units around the centre of the text's rectangle.
struct SetText {
    struct Letter {
        const fontfile::Glyph* glyph;
        Vec2 pen;  // On the baseline.
    };

    float em = 0;  // Less than the text's size if it had to shrink.
    Vec2 extent{0, 0};
    std::vector<Letter> letters;  // Those that leave ink.
};

SetText Typeset(const TextSettings& text, Vec2 box);

}  // namespace kb::ui
