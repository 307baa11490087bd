#pragma once

#include <string>

#include "art/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

// What panels are made of. Positions are offsets from the parent's centre, in canvas units.
namespace kb::art {

// A face that stands on a darker lip.
struct Skin {
    ui::Gradient face;
    Color lip;
};

inline constexpr Skin kCreamSkin{{kCream, kCream}, kCreamLip};
inline constexpr Skin kWhiteSkin{{kWhite, kWhite}, kCreamLip};
inline constexpr Skin kOrangeSkin{{Hex(0xFFB65C), kOrange}, kOrangeLip};
inline constexpr Skin kRedSkin{{Hex(0xFF8A80), Hex(0xFF5D51)}, Hex(0xC9343C)};
inline constexpr Skin kBlueSkin{{Hex(0x6A92D8), Hex(0x3F6CC4)}, Hex(0x2A3F8F)};

inline constexpr float kOutlineWidth = 4;
inline constexpr float kLipHeight = 9;

struct CardLook {
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Skin skin = kCreamSkin;
    float cornerRadius = 29;
    Vec2 anchor = ui::anchor::kCentre;
    Vec2 pivot = ui::anchor::kCentre;
    ui::FingerFit finger = ui::FingerFit::None;
};

ui::Image& AddShape(Object& parent, std::string name, Vec2 position, Vec2 size, const ui::ImageSettings& look);
// Gives the element a shadow, an outline, a lip and a face, and returns the face.
Object& DressAsCard(Object& element, const Skin& skin, float cornerRadius);
// Returns the card; what is added to it lies on its face.
Object& AddCard(Object& parent, std::string name, const CardLook& look);
// Darkens all of its parent, and takes the touches.
ui::Image& AddDim(Object& parent, float alpha);

struct TextLook {
    Vec2 position{0, 0};
    float size = 32;
    float width = 1200;  // Longer lines shrink to fit.
    ui::Align align = ui::Align::Centre;
};

// Ink, for a light face.
ui::Text& AddLabel(Object& parent, std::string text, const TextLook& look);
// White in a thick outline, for any background.
ui::Text& AddTitle(Object& parent, std::string text, const TextLook& look);
// A title on a plate that sits astride the top edge of a card.
ui::Text& AddHeading(Object& card, std::string text, float width);
// "home" is assets/sprites/icon-home.svg.
ui::Image& AddIcon(Object& parent, const std::string& icon, Vec2 position, float size, Color color = kInk);

}  // namespace kb::art
