/*
 * Fills the panel with the running game's neighbours and switches it between its pause and end
 * forms.
 */
#include "core/NewPausePanel.h"

#include "core/GameSettings.h"
#include "core/GlobalSoundController.h"

namespace kb {

void NewPausePanel::OnStart() {
    for (Ref<ui::Button> button : {prevGameButton, nextGameButton, continueButton, restartButton, mainMenuButton}) {
        // Comes in addition to whatever else is bound to the button.
        button->onClick.Bind(*this, PlaySharedClick);
    }
    const Ref<GameSettings> settings = GameSettings::Instance();
    // The neighbour is looked up at the click, so it follows the current game. The handle itself
    // is taken here, so GameSettings must exist by now.
    prevGameButton->onClick.Bind(*this, [settings] { settings->OpenGamePopupWithGameInfo(settings->GetPrevGame()); });
    nextGameButton->onClick.Bind(*this, [settings] { settings->OpenGamePopupWithGameInfo(settings->GetNextGame()); });
}

void NewPausePanel::SetPanelContent() {
    // Both calls throw when no current game is known.
    const GameInfoSO& prev = GameSettings::Instance()->GetPrevGame();
    const GameInfoSO& next = GameSettings::Instance()->GetNextGame();
    prevGameImg->sprite = prev.gameIcon;
    nextGameImg->sprite = next.gameIcon;
    prevGameText->text = prevGameTextShadow->text = prev.gameName;
    nextGameText->text = nextGameTextShadow->text = next.gameName;
}

void NewPausePanel::SetPanelContent(bool didEnd) {
    SetPanelContent();
    const Vec3 layout = didEnd ? twoButtonLayoutValues : threeButtonLayoutValues;
    // Fractions are dropped, for the spacing too: 90.7 would become 90.
    buttonsGroup->top = static_cast<int>(layout.x);
    buttonsGroup->bottom = static_cast<int>(layout.y);
    buttonsGroup->spacing = std::trunc(layout.z);
    if (gameTitleText) gameTitleText->text = didEnd ? GameSettings::Instance()->currentGameSO->gameName : "PAUSED";
    // A finished match cannot be continued, so the end layout has one button fewer.
    continueButton->object().SetActive(!didEnd);
}

}  // namespace kb
