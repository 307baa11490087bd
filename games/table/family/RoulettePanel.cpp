/*
 * Builds the roulette's panel and connects its parts to the Roulette component. That component
 * sits on the canvas rather than on the panel, which starts switched off and is switched on by
 * Open. The buttons are added in seat order, so a button's child index is also its contestant's
 * index.
 */
#include "games/table/family/RoulettePanel.h"

#include <fmt/core.h>

#include <cctype>

#include "art/ui/Widgets.h"

namespace kb::table {
namespace {

constexpr Vec2 kButtonSize{250, 290};
constexpr float kButtonPitch = 300;
constexpr float kCornerRadius = 48;

// Its colours are all in gradients and sprites, which leaves the tints free for greying it out.
void AddPicture(Object& button, int seat, const Contestant& contestant) {
    const Gradient2Color& colors = contestant.colors;
    Object& picture = art::AddShape(button, "Picture", {0, 0}, kButtonSize,
                                    {.cornerRadius = kCornerRadius,
                                     .gradient = ui::Gradient{colors.bottom, colors.bottom},
                                     .outlineWidth = 5,
                                     .outlineColor = art::kInk})
                          .object();
    // Smaller than the picture and shifted by 8, so the darker colour shows 5 wide at three sides
    // and 21 at the fourth, as a lip.
    art::AddShape(
        picture, "Face", {0, 8}, kButtonSize - Vec2(10, 26),
        {.cornerRadius = kCornerRadius - 5, .gradient = ui::Gradient{Mix(colors.top, art::kWhite, 0.3f), colors.top}});
    art::AddShape(picture, "Emblem", {0, 42}, {160, 160}, {.sprite = {fmt::format("sprites/emblem-{}.png", seat + 1)}});
    art::AddTitle(picture, InCapitals(contestant.name), {.position = {0, -78}, .size = 44, .width = 210});
}

void AddHighlight(Object& button) {
    Object& highlight = button.AddChild("Highlight");
    // Reaches 18 beyond the button on each side. The corner radius grows by the same 18, which
    // keeps the curves concentric.
    art::AddShape(
        highlight, "Frame", {0, 0}, kButtonSize + 36.0f,
        {.cornerRadius = kCornerRadius + 18, .outlineWidth = 19, .outlineColor = art::kOrange, .hollow = true});
    art::AddShape(highlight, "Flash", {0, 0}, kButtonSize, {.cornerRadius = kCornerRadius}).color =
        art::kWhite.WithAlpha(0.3f);
    art::AddIcon(highlight, "play", {0, -198}, 76, art::kOrangeLip).transform().SetLocalEuler({0, 0, 90});
    highlight.SetActive(false);
}

Object& AddPickerButtons(Object& card, const PerSeat<Contestant>& contestants) {
    Object& row = ui::AddElement(card, "PickerButtons", {0, 5}, {});
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Centres four seats around 0, at -450, -150, 150 and 450, which leaves gaps of 50 between
        // the buttons.
        const Vec2 position{(seat - 1.5f) * kButtonPitch, 0};
        Object& button = ui::AddElement(row, fmt::format("Picker{}", seat + 1), position, {.size = kButtonSize});
        // The picture must come before the highlight, because Roulette finds them as child 0 and
        // child 1.
        AddPicture(button, seat, contestants[seat]);
        AddHighlight(button);
    }
    return row;
}

}  // namespace

std::string InCapitals(std::string name) {
    // Goes byte by byte. The cast to unsigned is needed because std::toupper is undefined for
    // negative values other than EOF, which a plain char can hold.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

Roulette& AddRoulette(Object& canvas, const PerSeat<Contestant>& contestants, const RouletteSettings& settings) {
    Object& panel = ui::AddCover(canvas, "PickerPanel");
    art::AddDim(panel, 0.5f);
    Object& card = art::AddCard(panel, "Card", {.position = {0, -40}, .size = {1300, 520}, .cornerRadius = 64});
    art::AddHeading(card, "WHO GOES FIRST?", 760);

    auto& roulette = canvas.Add<Roulette>(settings);
    roulette.contestants = contestants;
    roulette.PickerPanel = panel;
    roulette.pickerParent = AddPickerButtons(card, contestants);
    // A child of the panel, not of the card, so that moving it to y = 0 brings it to the panel's
    // centre.
    roulette.selectedText = art::AddTitle(panel, "", {.position = {0, Roulette::kNameRestingY}, .size = 72});
    panel.SetActive(false);
    return roulette;
}

}  // namespace kb::table
