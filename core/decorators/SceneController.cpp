/*
 * Fills and scales up a pop-up for one game, then loads that game's scene. The choice travels
 * between the calls through GameSettings, so a game must have been chosen there before
 * OnClickSceneButtons can load anything.
 */
#include "core/decorators/SceneController.h"

#include <stdexcept>

#include "core/GameSettings.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace kb {
namespace {

constexpr float kPopupSeconds = 0.25f;

// Throws instead of returning null, so callers can use the result unchecked.
const GameInfoSO& ChosenGame() {
    const GameInfoSO* game = GameSettings::Instance()->lastChosenGameSO;
    if (!game) throw std::logic_error("no game with a description has been chosen");
    return *game;
}

}  // namespace

void SceneController::OpenGamePopup(int gameSceneNr) {
    GameSettings& settings = *GameSettings::Instance();
    settings.lastChosenGameSO = settings.GetChosenGameInfoSO(gameSceneNr);
    const GameInfoSO& game = ChosenGame();
    log::Info("{}", game.gameName);
    gamePopupIconImg->sprite = game.gameIcon;
    gamePopupNameText->text = game.gameName;
    gamePopupDescText->text = game.gameDescription;
    tween::Scale(*gamePopup, 1.0f, kPopupSeconds);
}

void SceneController::CloseGamePopup() {
    tween::Scale(*gamePopup, 0.0f, kPopupSeconds);
}

void SceneController::OnClickSceneButtons(int playerCount) {
    GameSettings::Instance()->chosenPlayerCount = playerCount;
    // Only starts the closing tween; the load is requested without waiting for it.
    CloseGamePopup();
    scenes::Load(ChosenGame().gameSceneNr);
}

}  // namespace kb
