#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "tools/playtest/Pilot.h"

namespace kb {
class StoreFile;
}

namespace kb::playtest {

inline constexpr int kGameCount = 21;
inline constexpr int kLongestSide = 8192;  // Of the window.

struct DriverSettings {
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    std::optional<render::Quality> quality;  // Empty: as the store has it.
    StoreFile* storeFile = nullptr;
};

struct HeardSound {
    float time = 0;    // Since its scene was loaded.
    std::string clip;  // What the game calls it.
    float volume = 0;
};

// Runs the real app on a virtual clock, with no display and no sound device. There is one at a time.
// Whatever cannot be done throws, with a line that says why.
class Driver {
public:
    // It starts on the store as it is.
    explicit Driver(const DriverSettings& settings = {}, std::vector<SceneEntry> scenes = app::Scenes());

    Scene& scene() const { return scenes::Active(); }

    // Frames last as long as the scene's target frame rate says; seconds are unscaled.
    void RunFrames(int count = 1);
    void RunFor(float seconds);
    // False if it has not come true within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    // One frame of any length. `draw` is called when it is ready to be seen.
    void RunFrame(float seconds, const std::function<void()>& draw = {});
    Event<> onFrameDone;

    // Taps the visible button with that name or label, which takes two frames.
    void Tap(std::string_view button);
    void PressBack();
    void Resize(glm::ivec2 size);

    // Through the menu into a game. It returns after the scene's first frame.
    void Launch(int game, int players);
    // The two halves of that.
    void OpenPopup(int game);
    void ChoosePlayers(int game, int players);
    // By the back key and the panel, until the tiles can be tapped. False if they never can.
    bool ReturnToMenu();

    // Hands the seats to the pilot of whatever game is running. `favoured` counts from 0.
    void PilotOn(std::optional<int> favoured = {});
    void PilotOff();
    // The pilot's, which anybody may use while it is off.
    Fingers& fingers() { return fingers_; }
    // Whether the match has reached its last panel.
    bool IsOver() const { return pilot_ ? pilot_->IsOver() : ShowsEndPanel(); }

    // Neither lets time pass. The first call opens an offscreen window.
    DrawStats Draw();
    Picture TakePicture();

    // Unscaled.
    float SceneSeconds() const { return static_cast<float>(time::UnscaledNow() - sceneLoadedAt_); }
    int SceneLoads() const { return sceneLoads_; }
    int Errors() const;
    // The seats, from 1, that this scene first announced as its winners. An empty list is a draw.
    const std::optional<std::vector<int>>& Winners() const { return winners_; }
    // Effects, not music, since they were last taken.
    const std::vector<HeardSound>& Sounds() const { return sounds_; }
    std::vector<HeardSound> TakeSounds() { return std::exchange(sounds_, {}); }

protected:
    // Unloads the scene now, for whoever wants to see the errors of that.
    void Quit() { engine_.reset(); }

private:
    void Listen();
    void OnSceneLoaded();
    void RunPilot();
    void StepTowardsMenu();

    DriverSettings settings_;
    int errorsBefore_;
    int sceneLoads_ = 0;
    double sceneLoadedAt_ = 0;
    std::optional<std::vector<int>> winners_;
    std::vector<HeardSound> sounds_;

    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    std::optional<Engine> engine_;

    Fingers fingers_;
    bool pilotIsOn_ = false;
    std::optional<int> favoured_;
    std::unique_ptr<Pilot> pilot_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace kb::playtest
