/*
 * Builds the two banners, which differ in words and skin, as an untilted panel that holds a tilted
 * card with its title.
 */
#include "art/ui/SeatWidgets.h"
#include "art/ui/Widgets.h"

namespace kb::art {
namespace {

Banner AddBanner(Object& canvas, std::string name, std::string words, const Skin& skin) {
    Object& panel = ui::AddElement(canvas, std::move(name), {0, 0}, {.size = {760, 240}});
    Object& card = AddCard(panel, "Card", {.size = {760, 240}, .skin = skin, .cornerRadius = 72});
    card.SetLocalEuler({0, 0, 3});
    ui::Text& text = AddTitle(card, std::move(words), {.position = {0, 5}, .size = 170, .width = 660});
    text.outlineWidth = 0.075f;
    text.gradient = ui::Gradient{kWhite, Hex(0xFFE9A8)};
    // Starts hidden: switching on the panel brings up the card and the text with it.
    panel.SetActive(false);
    return {.panel = panel, .text = text};
}

}  // namespace

Banner AddCountdown(Object& canvas) {
    return AddBanner(canvas, "CountDownPanel", "", kOrangeSkin);
}

Banner AddDrawBanner(Object& canvas) {
    return AddBanner(canvas, "DrawBanner", "DRAW", kBlueSkin);
}

}  // namespace kb::art
