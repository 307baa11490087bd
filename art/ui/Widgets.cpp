/*
 * Builds panels and texts by stacking plain elements. A card is a bare element on which
 * DressAsCard lays a shadow, a lip and a face that follow its size, and what the caller adds
 * afterwards lies over them. Texts start as a label in ink, which a title then recolours and
 * outlines, and a heading puts a title on a card of its own.
 */
#include "art/ui/Widgets.h"

#include <algorithm>

#include "engine/ui/Controls.h"

namespace kb::art {
namespace {

// Follows its parent's size, less the inset.
ui::Image& AddLayer(Object& parent, std::string name, float rise, Vec2 inset, const ui::ImageSettings& look) {
    // With a stretch of 1 the size is added to the parent's, so the negated inset makes the layer
    // smaller.
    return ui::AddElement(parent, std::move(name), {0, rise}, {.size = -inset, .stretch = {1, 1}}).Add<ui::Image>(look);
}

}  // namespace

ui::Image& AddShape(Object& parent, std::string name, Vec2 position, Vec2 size, const ui::ImageSettings& look) {
    return ui::AddElement(parent, std::move(name), position, {.size = size}).Add<ui::Image>(look);
}

Object& DressAsCard(Object& element, const Skin& skin, float cornerRadius) {
    AddLayer(element, "Shadow", -6, {0, 0}, {.cornerRadius = cornerRadius, .softness = 8}).color =
        kInk.WithAlpha(0.25f);
    AddLayer(element, "Lip", 0, {0, 0},
             {.cornerRadius = cornerRadius,
              .gradient = ui::Gradient{skin.lip, skin.lip},
              .outlineWidth = kOutlineWidth,
              .outlineColor = kInk});
    // On a 100 by 100 card the face is 92 by 83 and raised by 4.5: its top is 4 below the card's,
    // and its foot 13 above, which leaves the outline and 9 units of lip.
    return AddLayer(element, "Face", kLipHeight / 2, {2 * kOutlineWidth, 2 * kOutlineWidth + kLipHeight},
                    {.cornerRadius = cornerRadius - kOutlineWidth, .gradient = skin.face})
        .object();
}

Object& AddCard(Object& parent, std::string name, const CardLook& look) {
    Object& card =
        ui::AddElement(parent, std::move(name), look.position,
                       {.size = look.size, .anchor = look.anchor, .pivot = look.pivot, .finger = look.finger});
    DressAsCard(card, look.skin, look.cornerRadius);
    return card;
}

ui::Image& AddDim(Object& parent, float alpha) {
    Object& dim = ui::AddCover(parent, "Dim");
    dim.Add<ui::Blocker>();
    auto& image = dim.Add<ui::Image>();
    image.color = Hex(0x1E2260, alpha);
    return image;
}

ui::Text& AddLabel(Object& parent, std::string text, const TextLook& look) {
    // Counted before the text is moved away below. Two lines at size 32 make a box 96 high.
    const float lines = 1.0f + std::count(text.begin(), text.end(), '\n');
    Object& element = ui::AddElement(parent, "Label", look.position, {.size = {look.width, lines * look.size * 1.5f}});
    auto& label =
        element.Add<ui::Text>({.text = std::move(text), .size = look.size, .align = look.align, .shrinkToFit = true});
    label.color = kInk;
    return label;
}

ui::Text& AddTitle(Object& parent, std::string text, const TextLook& look) {
    ui::Text& title = AddLabel(parent, std::move(text), look);
    title.object().name = "Title";
    title.color = kWhite;
    title.weight = 0.035f;
    title.outlineWidth = 0.11f;
    title.outlineColor = kInk;
    return title;
}

ui::Text& AddHeading(Object& card, std::string text, float width) {
    Object& plate = AddCard(card, "Heading",
                            {.size = {width, 124}, .skin = kBlueSkin, .cornerRadius = 40, .anchor = ui::anchor::kTop});
    // Leaves 32 units free at either end of the plate before the text shrinks.
    return AddTitle(plate, std::move(text), {.position = {0, 5}, .size = 68, .width = width - 64});
}

ui::Image& AddIcon(Object& parent, const std::string& icon, Vec2 position, float size, Color color) {
    ui::Image& image = AddShape(parent, "Icon", position, {size, size}, {.sprite = {"sprites/icon-" + icon + ".png"}});
    image.color = color;
    return image;
}

}  // namespace kb::art
