/*
 * Keeps the state that outlasts a scene and leads from a chosen game to its scene. A button opens
 * the pop-up, which records the game; picking a player count stores the count and starts the
 * loading routine. Once the new scene is entered, its buttons are wired, the current game is
 * worked out and the loading panel is hidden.
 */
#include "core/GameSettings.h"

#include "core/GameButtonInfo.h"
#include "core/GlobalSoundController.h"
#include "core/Popup.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"

namespace kb {
namespace {

constexpr float kSplashSeconds = 2;
constexpr float kPopupStepSeconds = 0.05f;

// Turns a missing game into an exception, so callers can use the result without a check.
const GameInfoSO& Required(const GameInfoSO* game) {
    if (!game) throw std::logic_error("a game without a description was asked for");
    return *game;
}

}  // namespace

void GameSettings::OnWake() {
    if (ClaimInstance()) object().KeepAcrossLoads();
    AddListeners();
}

void GameSettings::OnEnable() {
    Listen(scenes::onActiveSceneChanged, &GameSettings::OnSceneEntered);
    Listen(scenes::onSceneLoaded, &GameSettings::OnSceneEntered);
}

// Bound to two events, so it may run twice for one load; AddListeners skips buttons that are
// already wired.
void GameSettings::OnSceneEntered(int buildIndex) {
    AddListeners();
    // The pop-up opened last may be a neighbour's that was closed again, so the scene itself says which game runs.
    const GameInfoSO* loaded = GetChosenGameInfoSO(buildIndex);
    currentGameSO = loaded ? loaded : lastChosenGameSO;
    loadingPanel->SetLocalScale(0);
}

void GameSettings::OnFrame() {
    // After the splash this leaves the panel's scale alone, which LoadSceneAsync relies on to show
    // it.
    if (didLoadingFinished) return;
    loadTimeCounter += time::Delta();
    didLoadingFinished = loadTimeCounter >= kSplashSeconds;
    if (!didLoadingFinished) loadingBar->fillAmount += loadTimeCounter * loadTimeStep;
    loadingPanel->SetLocalScale(didLoadingFinished ? 0 : 1);
}

Routine GameSettings::LoadSceneAsync(int levelnr) {
    loadingPanel->SetLocalScale(1);
    float counter = 0;
    // With a limit of 1 the bar fills in about ten frames, and only then does the load begin. The
    // panel stays up until OnSceneEntered hides it.
    while (counter <= sceneTransitionWaitTime) {
        counter += 0.1f;
        loadingBar->fillAmount = counter;
        co_await Frames(1);
    }
    scenes::Load(levelnr);
}

const GameInfoSO* GameSettings::GetChosenGameInfoSO(int sceneNR) const {
    for (const GameInfoSO& game : games) {
        if (game.gameSceneNr == sceneNR) return &game;
    }
    return nullptr;
}

// Takes the games' scenes to be numbered from 1 without gaps, in list order. With five games,
// scene 1 and step -1 give position -1, hence the last game; scene 5 and step 1 give position 5,
// hence the first. Throws when no current game is known.
const GameInfoSO& GameSettings::Neighbour(int step) const {
    const int position = Required(currentGameSO).gameSceneNr - 1 + step;
    if (position < 0) return games.back();
    return position < std::ssize(games) ? games[position] : games.front();
}

void GameSettings::AddListeners() {
    if (scenes::ActiveIndex() == kMenuScene) return;
    for (Ref<GameButtonInfo> info : scene().FindAll<GameButtonInfo>(true)) {
        // Tests and marks in one go, so repeated calls bind each button once.
        if (std::exchange(info->isWired_, true)) continue;
        info->object().Get<ui::Button>()->onClick.Bind(*this, [this, info] { OpenGamePopup(info->sceneNr); });
    }
}

void GameSettings::OpenGamePopup(int gameSceneNr) {
    ShowGamePopup(Required(GetChosenGameInfoSO(gameSceneNr)), 0);
}

void GameSettings::OpenGamePopupWithGameInfo(const GameInfoSO& gameinfo) {
    ShowGamePopup(gameinfo, kPopupStepSeconds);
}

void GameSettings::ShowGamePopup(const GameInfoSO& game, float stepSeconds) {
    // Only the address is kept, so the description must outlive its use here, and `games` must not
    // be resized while a pointer into it is held.
    lastChosenGameSO = &game;
    FillGamePopup(game);
    popup::Open(*gamePopup, stepSeconds);
}

void GameSettings::CloseGamePopup() {
    PlaySharedClick();
    popup::Close(*gamePopup, kPopupStepSeconds);
}

void GameSettings::OnClickSceneButtons(int playerCount) {
    // Stored before the load, so that the new scene can read it.
    chosenPlayerCount = playerCount;
    PlaySharedClick();
    StartRoutine(LoadSceneAsync(Required(lastChosenGameSO).gameSceneNr));
    CloseGamePopup();
}

void GameSettings::Log(std::string_view message) {
    logText->text = fmt::format("LOGGED : {}", message);
    log::Info("{}", logText->text);
}

void GameSettings::SetPlayerPrefValue(std::string_view key, std::string val) {
    store::SetString(key, std::move(val));
}

void GameSettings::SetPlayerPrefValue(std::string_view key, float val) {
    store::SetFloat(key, val);
}

std::string GameSettings::GetStringPlayerPrefValue(std::string_view key) const {
    return store::GetString(key);
}

float GameSettings::GetFloatPlayerPrefValue(std::string_view key) const {
    return store::GetFloat(key);
}

}  // namespace kb
