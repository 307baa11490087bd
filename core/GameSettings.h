#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/GamePopup.h"
#include "engine/scene/SingleInstance.h"

namespace kb {

inline constexpr int kMenuScene = 0;

// The one object that lives for the whole run. It carries the players' choices from scene to scene, shows the splash
// and the loading bar, and has the game pop-up for use inside games.
class GameSettings : public Component, public SingleInstance<GameSettings>, public GamePopupOwner {
public:
    std::vector<GameInfoSO> games;                 // In the order of their scenes.
    const GameInfoSO* lastChosenGameSO = nullptr;  // Of the pop-up that was opened last.
    const GameInfoSO* currentGameSO = nullptr;     // Still set when a game has been left for the menu.
    int chosenPlayerCount = 0;
    float mainGameVolume = 0;
    float mainMusicVolume = 0;

    Ref<Object> loadingPanel;
    Ref<ui::Image> loadingBar;
    float loadTimeStep = 0.01f;  // How fast the splash's bar gathers speed.
    float loadTimeCounter = 0;
    float sceneTransitionWaitTime = 1;  // The fill at which the loading bar is done; it gains 0.1 a frame.
    Ref<ui::Text> logText;

    // Null for a number that no game has.
    const GameInfoSO* GetChosenGameInfoSO(int sceneNR) const;
    // The running game's neighbours; the list wraps at both ends.
    const GameInfoSO& GetPrevGame() const { return Neighbour(-1); }
    const GameInfoSO& GetNextGame() const { return Neighbour(1); }

    void OpenGamePopup(int gameSceneNr);
    void OpenGamePopupWithGameInfo(const GameInfoSO& gameinfo);
    void CloseGamePopup() override;
    void OnClickSceneButtons(int playerCount) override;

    Routine LoadSceneAsync(int levelnr);
    void StartLoadingRoutine() { didLoadingFinished = false; }
    void SaveGamePlayerCount(int playerCount) { chosenPlayerCount = playerCount; }
    void AddListeners();
    void Log(std::string_view message);

    void SetPlayerPrefValue(std::string_view key, std::string val);
    void SetPlayerPrefValue(std::string_view key, float val);
    std::string GetStringPlayerPrefValue(std::string_view key) const;
    float GetFloatPlayerPrefValue(std::string_view key) const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { AddListeners(); }
    void OnFrame() override;

private:
    const GameInfoSO& Neighbour(int step) const;
    void ShowGamePopup(const GameInfoSO& game, float stepSeconds);
    void OnSceneEntered(int buildIndex);

    bool didLoadingFinished = false;  // The splash is over.
};

}  // namespace kb
