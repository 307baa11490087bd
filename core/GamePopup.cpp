/*
 * Builds the window that presents a game and fills it with one game's details. AddGamePopup runs
 * once and keeps references to the parts that vary; FillGamePopup then rewrites those for each
 * game shown. What the buttons do is left to the class that derives from the owner.
 */
#include "core/GamePopup.h"

#include "art/ui/Buttons.h"
#include "core/Popup.h"
#include "engine/scene/Scenes.h"

namespace kb {
namespace {

constexpr Vec2 kWindowSize{784, 904};

// An orange band across the top, with the window's round corners above and a straight lip below.
void AddBand(Object& window) {
    // Leaves the window's outline free on both sides.
    const float width = kWindowSize.x - 2 * art::kOutlineWidth;
    art::AddShape(window, "Band", {0, 400}, {width, 96}, {.cornerRadius = 44, .gradient = art::kOrangeSkin.face});
    // Spans 324 to 400 and so covers the band's lower round corners, which lie between 352 and
    // 396. The lip then closes the lower edge at 317 to 325.
    art::AddShape(window, "BandFoot", {0, 362}, {width, 76}, {.gradient = ui::Gradient{Hex(0xFFAA45), art::kOrange}});
    art::AddShape(window, "BandLip", {0, 321}, {width, 8}, {}).color = art::kOrangeLip;
}

ui::Image& AddFramedIcon(Object& window) {
    Object& frame = art::AddCard(window, "IconFrame", {.position = {-266, 414}, .size = {184, 153}});
    return art::AddShape(frame, "Icon", {0, art::kLipHeight / 2}, {160, 120}, {.cornerRadius = 18});
}

Object& AddPreview(Object& window) {
    // Larger than the preview by 14 each way, which leaves a dark rim 7 wide around it.
    art::AddShape(window, "PreviewFrame", {0, -6}, {704, 402}, {.cornerRadius = 31}).color = art::kInk;
    Object& preview = art::AddShape(window, "Preview", {0, -6}, {690, 388},
                                    {.sprite = {"sprites/plain-tile.png"}, .cornerRadius = 24})
                          .object();
    preview.Add<ui::VideoPlayer>();
    return preview;
}

}  // namespace

void GamePopupOwner::AddGamePopup(Object& canvas) {
    gamePopup = popup::Add(canvas, "GamePopup", kWindowSize);
    Object& window = popup::WindowOf(*gamePopup);
    AddBand(window);
    gamePopupIconImg = AddFramedIcon(window);
    gamePopupNameText = art::AddTitle(window, "", {.position = {84, 386}, .size = 68, .width = 470});
    gamePopupDescText = art::AddLabel(window, "\n", {.position = {0, 256}, .size = 32, .width = 720});
    popupVideoGame = AddPreview(window);

    art::AddCloseButton(window).onClick.Bind(window, [this] { CloseGamePopup(); });
    Object& row = ui::AddCover(window, "PlayerCounts");
    for (int count = 2; count <= art::kSeatCount; ++count) {
        // The count 3 sits in the middle; 2 lands at x = -240 and 4 at 240.
        ui::Button& button = art::AddPlayerCountButton(row, count, {(count - 3) * 240, -318});
        button.onClick.Bind(window, [this, count] { OnClickSceneButtons(count); });
    }
    // In the place of the buttons while the game is not in this build.
    art::AddLabel(window, "Coming soon", {.position = {0, -318}, .size = 48}).object().name = "ComingSoon";
}

// Needs AddGamePopup to have run. It finds the two alternatives by the names given there,
// "PlayerCounts" and "ComingSoon", so a renaming must be made in both places.
void GamePopupOwner::FillGamePopup(const GameInfoSO& game) {
    gamePopupIconImg->sprite = game.gameIcon;
    gamePopupNameText->text = game.gameName;
    gamePopupDescText->text = game.gameDescription;
    // Off while the clip changes, so that the player is enabled afresh with the new one.
    popupVideoGame->SetActive(false);
    popupVideoGame->Get<ui::VideoPlayer>()->clip = game.gameVideo;
    popupVideoGame->SetActive(true);
    // Exactly one of the two is shown, since they share the same place.
    const bool isPlayable = scenes::Exists(game.gameSceneNr);
    gamePopup->FindChild("PlayerCounts")->SetActive(isPlayable);
    gamePopup->FindChild("ComingSoon")->SetActive(!isPlayable);
}

}  // namespace kb
