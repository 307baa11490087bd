#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/NewPausePanel.h"
#include "core/PanelLooks.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/SceneTest.h"

namespace kb {

// The real menu and catalogue. In each game's place stands a scene with the shared panel and a button for game 5.
class MenuTest : public SceneTest {
protected:
    using Names = std::vector<std::string>;

    // Starts the app on the store as it is, and runs its first frame.
    void Start();
    // Starts it as on any later day, and waits out the splash.
    void StartAndWait();
    void Launch(int game, int players = 2);
    NewPausePanel& ShowPanel(bool didEnd);

    // Whether a finger can reach a control of that name.
    bool CanTap(std::string_view name) { return static_cast<bool>(Reachable(name)); }
    // With a finger, that far right of its centre. It returns after the frame of the click.
    void Tap(std::string_view name, float offset = 0);
    // Taps, and lets what opens or closes come to rest.
    void TapAndWait(std::string_view name);
    bool Shows(std::string_view text);
    // The sounds since the last call.
    Names Heard() { return std::exchange(heard_, {}); }

    static GameSettings& settings() { return *GameSettings::Instance(); }

    float lastVolume = 0;
    std::vector<int> unbuiltGames;  // Have no scene in the next Start.

private:
    Ref<ui::Rect> Reachable(std::string_view name);

    Names heard_;
    Subscription listening_ = audio::onPlayed.Subscribe([this](const AudioClip& clip, float volume) {
        heard_.push_back(clip.label);
        lastVolume = volume;
    });
};

}  // namespace kb
