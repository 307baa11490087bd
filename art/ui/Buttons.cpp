/*
 * Builds the game's buttons and its slider from cards, labels and icons. Each button starts in
 * AddCardButton, which hangs a body with a face below the element that carries the button; the
 * other functions then put their content on that face. A press moves the face and shrinks the
 * body, so the content moves along while the button's own element stays as it is.
 */
#include "art/ui/Buttons.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"

namespace kb::art {
namespace {

void ShowPressed(const ui::Button& button, bool pressed) {
    // The face rests half a lip up and drops to a quarter below the middle, a travel of three
    // quarters of the lip. These are fixed places rather than steps, so repeated presses do not
    // add up.
    FaceOf(button).SetLocalPosition({0, pressed ? -kLipHeight / 4 : kLipHeight / 2, 0});
    tween::Scale(BodyOf(button), pressed ? 0.94f : 1.0f, 0.1f);
}

void AddEmblemRow(Object& face, int playerCount) {
    constexpr float kPitch = 44;
    ui::Image& pill = AddShape(face, "Seats", {0, -40}, {kPitch * playerCount + 12, 44}, {.cornerRadius = ui::kRound});
    pill.color = kInk;
    for (int seat = 0; seat < playerCount; ++seat) {
        // Centres the row on the pill: three players stand at -44, 0 and 44, and a single one at
        // 0.
        const float x = (seat - (playerCount - 1) / 2.0f) * kPitch;
        // The files are numbered from 1 but `kSeats` from 0, so the first seat takes emblem-1.png.
        // `kSeats` needs an entry for each player.
        const ui::Sprite emblem{fmt::format("sprites/emblem-{}.png", seat + 1)};
        AddShape(pill.object(), "Emblem", {x, 0}, {36, 36}, {.sprite = emblem}).color = kSeats[seat].color;
    }
}

}  // namespace

ui::Button& AddCardButton(Object& parent, std::string name, const CardLook& look) {
    Object& element =
        ui::AddElement(parent, std::move(name), look.position,
                       {.size = look.size, .anchor = look.anchor, .pivot = look.pivot, .finger = look.finger});
    // The body has to be the first child, because BodyOf finds it by position and not by name. Add
    // nothing to the element before it.
    DressAsCard(ui::AddCover(element, "Body"), look.skin, look.cornerRadius);
    auto& button = element.Add<ui::Button>();
    // Both handlers hold a reference to the button, so it must stay in place for as long as they
    // are bound.
    button.onPress.Bind(button, [&button] { ShowPressed(button, true); });
    button.onRelease.Bind(button, [&button] { ShowPressed(button, false); });
    return button;
}

Object& BodyOf(const ui::Button& button) {
    return button.object().Child(0);
}

Object& FaceOf(const ui::Button& button) {
    // The result is used without a check, so this works only for buttons whose body has been
    // dressed as a card with a child named Face.
    return *BodyOf(button).FindChild("Face");
}

ui::Button& AddButton(Object& parent, std::string name, const ButtonLook& look) {
    ui::Button& button = AddCardButton(parent, std::move(name),
                                       {.position = look.position,
                                        .size = look.size,
                                        .skin = look.skin,
                                        .cornerRadius = 34,
                                        .anchor = look.anchor,
                                        .pivot = look.pivot,
                                        .finger = look.finger});
    Object& face = FaceOf(button);
    const float height = look.size.y;
    // The text grows with the button, to a size of 39 at a height of 100, and keeps 20 free on
    // either side.
    TextLook label{.size = 12 + height * 0.27f, .width = look.size.x - 40};
    if (!look.icon.empty()) {
        // On a button of 300 by 100 the icon is 50 wide and centred at -94, so it ends at -69. The
        // label is then 184 wide around 38: it starts 15 after the icon and ends 20 before the
        // right edge.
        AddIcon(face, look.icon, {height * 0.56f - look.size.x / 2, 0}, height * 0.5f);
        label.position.x = height * 0.48f - 10;
        label.width = look.size.x - height * 0.96f - 20;
        label.align = ui::Align::Left;
    }
    AddLabel(face, look.label, label);
    return button;
}

ui::Button& AddRoundButton(Object& parent, std::string name, const RoundButtonLook& look) {
    // The height includes the lip, which leaves a face as tall as it is wide, so full rounding
    // makes it a circle.
    ui::Button& button = AddCardButton(parent, std::move(name),
                                       {.position = look.position,
                                        .size = {look.diameter, look.diameter + kLipHeight},
                                        .skin = look.skin,
                                        .cornerRadius = ui::kRound,
                                        .anchor = look.anchor,
                                        .pivot = look.pivot,
                                        .finger = ui::FingerFit::Scale});
    AddIcon(FaceOf(button), look.icon, {0, 0}, look.diameter * 0.6f, look.iconColor);
    return button;
}

ui::Button& AddCloseButton(Object& card) {
    // The offset is measured from the card's top right corner, and negative values move the button
    // inwards.
    return AddRoundButton(card, "CloseButton",
                          {.icon = "close",
                           .position = {-22, -22},
                           .skin = kRedSkin,
                           .iconColor = kWhite,
                           .anchor = ui::anchor::kTopRight});
}

ui::Button& AddPlayerCountButton(Object& parent, int playerCount, Vec2 position) {
    ui::Button& button = AddCardButton(
        parent, fmt::format("Players{}", playerCount),
        {.position = position, .size = kPlayerCountButtonSize, .skin = kOrangeSkin, .finger = ui::FingerFit::Scale});
    Object& face = FaceOf(button);
    // The number and the word share the upper half, as the emblem row takes the space around -40.
    AddTitle(face, std::to_string(playerCount), {.position = {-58, 25}, .size = 72, .width = 80});
    AddLabel(face, "players", {.position = {36, 14}, .size = 29, .width = 120});
    AddEmblemRow(face, playerCount);
    return button;
}

ui::Slider& AddSlider(Object& parent, std::string name, Vec2 position, float width) {
    // The bar and the handle keep their size: only the band that takes the finger grows.
    Object& slider =
        ui::AddElement(parent, std::move(name), position, {.size = {width, 96}, .finger = ui::FingerFit::Box});
    AddShape(slider, "Track", {0, 0}, {width + 8, 36},
             {.cornerRadius = ui::kRound,
              .gradient = ui::Gradient{kCreamLip, Hex(0xEFDCBC)},
              .outlineWidth = kOutlineWidth,
              .outlineColor = kInk});
    // The fill is 8 smaller than the track both ways, which leaves a rim of 4. It starts empty,
    // and the slider gets it below together with the handle.
    ui::Image& fill =
        AddShape(slider, "Fill", {0, 0}, {width, 28},
                 {.cornerRadius = ui::kRound, .gradient = kOrangeSkin.face, .fill = ui::Fill::Bar, .fillAmount = 0});
    // A corner radius of 30 is half the width, and the lip comes on top of the 60, so the handle's
    // face is round.
    Object& handle = AddCard(slider, "Handle", {.size = {60, 60 + kLipHeight}, .skin = kWhiteSkin, .cornerRadius = 30});
    return slider.Add<ui::Slider>({.fill = fill.object(), .handle = handle});
}

}  // namespace kb::art
