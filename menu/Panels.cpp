/*
 * Builds the settings pop-up and the menu's information panels, and hands their objects to the
 * GUIController, which opens and closes them later. Each public function creates one window,
 * stores the references the controller needs and binds the buttons to the controller or to the
 * links. The controller looks through these references in its frame update, so the windows have to
 * be built before it runs.
 */
#include "menu/Panels.h"

#include <fmt/core.h>

#include <cctype>

#include "art/ui/Buttons.h"
#include "art/ui/seat/KeyCaps.h"
#include "core/Popup.h"
#include "core/decorators/ButtonHeartBeatEffect.h"
#include "engine/platform/Services.h"
#include "menu/Links.h"

namespace kb::MainMenu {
namespace {

// What is true of each build.
constexpr const char* kProgramNote = "Kestrelbay never goes online.\nYour settings stay on this device.";
// AddPrivacyPanel picks between this note and the one above once, while it builds the panel.
constexpr const char* kPageNote = "The page comes from the host that serves it;\nthe game sends nothing further.";

// Returns the card, whose parent is the panel.
Object& AddInfoPanel(Object& canvas, std::string name, std::string heading, Vec2 size) {
    Object& panel = ui::AddCover(canvas, std::move(name));
    // Starts switched off, since a panel that is on counts as open for the back key.
    panel.SetActive(false);
    art::AddDim(panel, 0.85f);
    Object& card = art::AddCard(panel, "Card", {.position = {0, -24}, .size = size, .cornerRadius = 48});
    art::AddHeading(card, std::move(heading), 480);
    // The callers fill the card and reach the panel through Parent(), so the card must stay a
    // direct child of the panel.
    return card;
}

// Takes a plain function, as the links need no controller; the binding is made on the card
// instead.
void AddLink(Object& card, std::string name, const art::ButtonLook& look, void (*follow)()) {
    art::AddButton(card, std::move(name), look).onClick.Bind(card, follow);
}

void AddSettingLabel(Object& window, const std::string& icon, std::string text, float y) {
    art::AddIcon(window, icon, {-380, y}, 60);
    art::AddLabel(window, std::move(text), {.position = {-220, y}, .size = 44, .width = 220, .align = ui::Align::Left});
}

void AddQualitySelector(GUIController& gui, Object& window, Vec2 position) {
    Object& selector = ui::AddElement(window, "Quality", position, {});
    art::AddShape(selector, "Well", {0, 0}, {420, 76}, {.cornerRadius = ui::kRound}).color = Hex(0xEFDCBC);
    // Two labels of the same size make one caption: this white one sits 3 units lower and shows as
    // a rim below the other. Both need the same text, or the rim no longer fits.
    gui.setttingText2 = art::AddLabel(selector, "", {.position = {0, -3}, .size = 44});
    gui.setttingText2->color = art::kWhite;
    gui.setttingText = art::AddLabel(selector, "", {.size = 44});
    art::AddRoundButton(selector, "PrevQualityButton", {.icon = "left", .position = {-200, 0}})
        .onClick.Bind(gui, &GUIController::onClickPrevSettings);
    art::AddRoundButton(selector, "NextQualityButton", {.icon = "right", .position = {200, 0}})
        .onClick.Bind(gui, &GUIController::onClickNextSettings);
}

std::string InCapitals(std::string name) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values.
    // Letters are changed byte by byte, which suits names in plain ASCII.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

// A device seen from above, with each seat's emblem in its corner, and its keys, or on a touch screen its character.
void AddSeatingPlan(Object& card, Vec2 position) {
    // Indexed by seat, in step with art::kSeats. The button named for each seat is the key bound
    // to Move for the same player in FourPlayerMaps, C, N, Q and P, so a change there has to be
    // made here as well.
    constexpr const char* kKeys[art::kSeatCount] = {
        "Steer: W A S D\nButton: C",
        "Steer: arrows\nButton: N",
        "Steer: I J K L\nButton: Q",
        "Steer: T F G H\nButton: P",
    };
    ui::Image& device = art::AddShape(card, "Device", position, {900, 376}, {.cornerRadius = 44});
    device.color = art::kInk;
    for (int seat = 0; seat < art::kSeatCount; ++seat) {
        const art::SeatStyle& style = art::kSeats[seat];
        const ui::Gradient tint{Mix(style.color, art::kWhite, 0.35f), style.color};
        // With side and end at 1, a corner reaches from 6 to 426 across and from 6 to 166 up. That
        // leaves a gap of 12 between neighbours and keeps the corner within the device's half size
        // of 450 by 188.
        Object& corner = art::AddShape(device.object(), style.character, {style.side * 216, style.end * 86}, {420, 160},
                                       {.cornerRadius = 26, .gradient = tint})
                             .object();
        // Seats count from 0 but the picture files from 1, so seat 0 loads emblem-1.png.
        const ui::Sprite emblem{fmt::format("sprites/emblem-{}.png", seat + 1)};
        art::AddShape(corner, "Emblem", {style.side * 140, 0}, {104, 104}, {.sprite = emblem}).color = art::kInk;
        art::AddTitle(corner, std::to_string(seat + 1), {.position = {style.side * 140, -4}, .size = 44});
        // The text goes on the other side of the corner from the emblem. With side at 1 it spans
        // -191 to 79, and the emblem begins at 88, so a width much above 270 would run into it.
        const art::TextLook beside{.position = {style.side * -56, 0}, .size = 34, .width = 270};
        // Both texts are built at the same position, so they would overlap if they were shown
        // together.
        corner.Add<art::seat::KeysOrTouch>({
            .keys = art::AddLabel(corner, kKeys[seat], beside).object(),
            .touch =
                art::AddTitle(corner, InCapitals(style.character), {.position = beside.position, .size = 44}).object(),
        });
    }
}

}  // namespace

void AddSettingsPopup(GUIController& gui, Object& canvas) {
    // The controller keeps the outer pop-up, which it opens and closes as a whole, while the
    // contents below go on the window inside it.
    gui.settingsPopup = popup::Add(canvas, "SettingsPopup", {940, 600});
    Object& window = popup::WindowOf(*gui.settingsPopup);
    art::AddHeading(window, "Settings", 480);
    art::AddCloseButton(window).onClick.Bind(gui, &GUIController::CloseSettingsPopup);

    AddSettingLabel(window, "speaker", "Sounds", 146);
    gui.mainVolumeSlider = art::AddSlider(window, "VolumeSlider", {160, 146}, 460);
    AddSettingLabel(window, "music", "Music", 16);
    gui.mainMusicSlider = art::AddSlider(window, "MusicSlider", {160, 16}, 460);
    gui.mainMusicSlider->taper = 3;  // The music is comfortable at 0.04.
    AddSettingLabel(window, "star", "Graphics", -120);
    AddQualitySelector(gui, window, {160, -120});
    gui.logText = art::AddLabel(window, "", {.position = {0, -236}, .size = 22});
    gui.logText->color.a = 0.45f;
}

void AddMorePanel(GUIController& gui, Object& canvas) {
    Object& card = AddInfoPanel(canvas, "MorePanel", "More", {940, 560});
    gui.MorePanel = card.Parent();
    gui.MorePanelAlt = card;
    art::AddCloseButton(card).onClick.Bind(gui, &GUIController::MorePanelKapa);
    // Two columns stand at -212 and 212, and the rows are 138 apart: 122, -16 and, for the mail
    // button, -154. A further row needs a taller card.
    AddLink(card, "WebsiteButton", {"Website", "globe", {-212, 122}}, GoToKestrelbayWebsite);
    AddLink(card, "AboutButton", {"About us", "info", {212, 122}}, GoToAboutUs);
    AddLink(card, "TwitterButton", {"Twitter", "chat", {-212, -16}}, GoToTwitterPage);
    AddLink(card, "YoutubeButton", {"YouTube", "play", {212, -16}}, GoToYotubePage);
    AddLink(card, "MailButton", {"Write to us", "mail", {0, -154}, {400, 116}, art::kOrangeSkin}, GoToMail);
}

void AddPrivacyPanel(GUIController& gui, Object& canvas) {
    Object& card = AddInfoPanel(canvas, "PrivacyPanel", "Privacy", {940, 620});
    gui.PrivacyPanel = card.Parent();
    gui.PrivacyPanelAlt = card;
    art::AddCloseButton(card).onClick.Bind(gui, &GUIController::PrivacyKapa);
    art::AddIcon(card, "shield", {0, 156}, 128, art::kSeats[2].shade);
    art::AddLabel(card, "Nothing is collected, and nothing is sent.", {.position = {0, 44}, .size = 40, .width = 860});
    art::AddLabel(card, services::IsServedPage() ? kPageNote : kProgramNote, {.position = {0, -42}});
    AddLink(card, "PolicyButton", {"Privacy policy", "globe", {0, -196}, {460, 116}}, GoToPrivacy);
}

void AddRateUsPanel(GUIController& gui, Object& canvas) {
    Object& card = AddInfoPanel(canvas, "RateUsPanel", "Rate us", {940, 620});
    gui.RateUsPanel = card.Parent();
    gui.RateUsPanelAlt = card;
    art::AddCloseButton(card).onClick.Bind(gui, &GUIController::RateUsKapa);
    for (int i = -2; i <= 2; ++i) {
        // The stars form an arch: the middle one is at 152, its neighbours at 144 and the outer
        // two at 120. The tilt runs from 14 degrees on the left to -14 on the right.
        const Vec2 place{i * 132, 152 - i * i * 8};
        // Added before the golden star and 7 units lower, so that its lower edge shows as a rim.
        // Both need the same tilt.
        art::AddIcon(card, "star", place - Vec2(0, 7), 120, art::kOrangeLip).transform().SetLocalEuler({0, 0, i * -7});
        art::AddIcon(card, "star", place, 120, Hex(0xFFC531)).transform().SetLocalEuler({0, 0, i * -7});
    }
    art::AddLabel(card, "Having fun in the bay?", {.position = {0, 14}, .size = 48});
    art::AddLabel(card, "A review helps other players find us.", {.position = {0, -54}});
    AddLink(card, "ReviewButton", {"Rate now", "star", {0, -196}, {360, 116}, art::kOrangeSkin}, GoToRatingPage);
}

void AddNotice(GUIController& gui, Object& canvas) {
    Object& card = AddInfoPanel(canvas, "AtentionPanel", "Welcome!", {1060, 860});
    gui.AtentionPanel = card.Parent();
    gui.AtentionAlt = card;
    art::AddLabel(card, "Lay the device flat and sit around it.\nEach player plays from their own corner.",
                  {.position = {0, 290}, .size = 40});
    AddSeatingPlan(card, {0, 30});
    const ui::Text& keysNote = art::AddLabel(card, "No touch screen? These keys and the mouse stand in for fingers.",
                                             {.position = {0, -200}, .size = 30, .width = 980});
    // Has keys but no touch counterpart, as the note has nothing to say in place of the keys.
    card.Add<art::seat::KeysOrTouch>({.keys = keysNote.object()});
    ui::Button& close =
        art::AddButton(card, "CloseButton", {"Let's play", "play", {0, -316}, {380, 116}, art::kOrangeSkin});
    // Must be AttentionKapa, the same way out that the back key takes for this panel. The card has
    // no corner close button, so this is its one button.
    close.onClick.Bind(gui, &GUIController::AttentionKapa);
    close.object().Add<ButtonHeartBeatEffect>({.endValue = Vec3(1.05f)});
}

}  // namespace kb::MainMenu
