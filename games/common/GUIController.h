#pragma once

#include <type_traits>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "games/common/MatchGUI.h"

namespace kb::common {

// Runs the pause toggle, and hands a decided match to its celebration.
template <class Game>
class GUIController : public MatchGUI {
public:
    using GameStatus = typename Game::GameStatus;
    using Clips = typename Game::Clips;
    using PlayerController = typename Game::PlayerController;

    // Of the clips `start` and `fight`; at 0 the clip is not played.
    float pauseVolume = 0.2f;
    float resumeVolume = 1;

protected:
    // The draw banner pops up with its particles and the game's `draw` clip, and shrinks away 2 s later.
    static Routine ShowDrawBanner(Ref<Object> banner, Ref<Object> particles) {
        Sounds().PlayOnce(Clips::draw, 0.3f);
        banner->SetLocalScale(0);
        particles->SetActive(true);
        tween::Scale(*banner, 1.0f, 0.25f);
        co_await Seconds(2);
        tween::Scale(*banner, 0.0f, 0.25f);
        particles->SetActive(false);
    }

    static typename Game::GameManager& Manager() { return *Game::GameManager::Instance(); }
    static typename Game::SoundController& Sounds() { return *Game::SoundController::Instance(); }

    void OnEnable() override {
        Listen(Game::InputController::onBackPressed, &MatchGUI::PressedEscape);
        // Back from a hidden or covered screen, the players' thumbs are not on their controls yet: a match that was
        // playing waits behind its panel, as if the back key had been pressed. In any other state nothing happens.
        Listen(input::onCameBack, [this] {
            if (IsPausable()) StartSequence();
        });
        // A game whose result is not one player hears its own onGameOver.
        if constexpr (std::is_same_v<decltype(Game::GameManager::onGameOver), Event<Ref<PlayerController>>>) {
            Listen(Game::GameManager::onGameOver, &GUIController::startGameOverSequence);
        }
        Listen(Game::GameManager::onStateChanged, [this](GameStatus status) {
            // By the toggle, or because the match went on to its end behind the panel.
            if (IsShowingPause() && status != GameStatus::Pause) ClosePanel(panelCloseTime);
            StateChanged(status);
        });
    }

    // The states that the toggle pauses from.
    static bool IsPausable() {
        const GameStatus status = Manager().GetStatus();
        return status == GameStatus::Play || status == GameStatus::Start;
    }

    // Pauses from Play and Start, resumes from Pause, and does nothing in any other state.
    void StartSequence() override {
        if (IsPausable()) {
            Manager().Pause();
            ShowPausePanel();
            OnPaused();
        } else if (Manager().IsStatusEqualsTo(GameStatus::Pause)) {
            Manager().Resume();
            OnResumed();
        }
    }

    // A game without a `start` clip pauses silently.
    virtual void OnPaused() {
        if constexpr (requires { Clips::start; }) {
            if (pauseVolume > 0) Sounds().PlayOnce(Clips::start, pauseVolume);
        }
        Sounds().HalveMusic();
    }

    virtual void OnResumed() {
        if (resumeVolume > 0) Sounds().PlayOnce(Clips::fight, resumeVolume);
        Sounds().DoubleMusic();
    }

    // Shows the menu button exactly while the match is playing.
    virtual void StateChanged(GameStatus status) { menuPanelButton->SetActive(status == GameStatus::Play); }

    virtual void startGameOverSequence(Ref<PlayerController> winner) { StartRoutine(GameOverRoutine(winner)); }
    // The celebration, which ends with ShowEndPanel.
    virtual Routine GameOverRoutine(Ref<PlayerController> winner) = 0;
};

// Add it last: it starts the match, and its panel lies on top of whatever the canvas holds by then.
template <class Game>
typename Game::GUIController& AddGUIController(Scene& scene, Object& canvas, std::string sceneName) {
    auto& gui = scene.Add("GUIController").Add<typename Game::GUIController>();
    gui.sceneName = std::move(sceneName);
    AddPanels(canvas, gui);
    return gui;
}

}  // namespace kb::common
