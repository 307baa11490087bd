#pragma once

#include "art/ui/Widgets.h"
#include "engine/ui/Controls.h"

// Every button here gives way under the finger, and grows for it on a small screen.
namespace kb::art {

// A bare button, to be filled through FaceOf.
ui::Button& AddCardButton(Object& parent, std::string name, const CardLook& look);
// All that is seen of a button. Animate this, so that the place to touch stays as it is.
Object& BodyOf(const ui::Button& button);
Object& FaceOf(const ui::Button& button);

struct ButtonLook {
    std::string label;
    std::string icon;  // See AddIcon. Without one the label is centred.
    Vec2 position{0, 0};
    Vec2 size{400, 116};
    Skin skin = kWhiteSkin;
    ui::FingerFit finger = ui::FingerFit::Scale;
    Vec2 anchor = ui::anchor::kCentre;
    Vec2 pivot = ui::anchor::kCentre;  // Where it grows from.
};
ui::Button& AddButton(Object& parent, std::string name, const ButtonLook& look);

struct RoundButtonLook {
    std::string icon;
    Vec2 position{0, 0};
    float diameter = 84;
    Skin skin = kOrangeSkin;
    Color iconColor = kInk;
    Vec2 anchor = ui::anchor::kCentre;
    Vec2 pivot = ui::anchor::kCentre;  // Where it grows from.
};
ui::Button& AddRoundButton(Object& parent, std::string name, const RoundButtonLook& look);

// "CloseButton", on the card's top right corner.
ui::Button& AddCloseButton(Object& card);
// "Players2" to "Players4", with the emblems of the seats that play.
inline constexpr Vec2 kPlayerCountButtonSize{224, 164};
ui::Button& AddPlayerCountButton(Object& parent, int playerCount, Vec2 position);

// From 0 to 1.
ui::Slider& AddSlider(Object& parent, std::string name, Vec2 position, float width);

}  // namespace kb::art
