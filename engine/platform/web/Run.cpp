#include <emscripten.h>

#include <array>
#include <memory>
#include <sstream>
#include <string_view>

#include "engine/audio/Output.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Services.h"
#include "engine/platform/web/LocalStore.h"
#include "engine/platform/web/Page.h"
#include "engine/platform/web/TouchScreen.h"

// In the browser the page calls the frame loop; the app's state lives between its calls.
namespace kb::platform {
namespace {

// The files that the page brings only once they are wanted, one path a line.
constexpr const char* kLaterFiles = "later.txt";
// These are asked for as soon as the menu is up, in this order: the menu plays without them, but its tiles are
// blank until their icons come, and a match should not be silent.
constexpr std::array<std::string_view, 2> kWantedSoon = {"icons/", "sounds/"};
// A display that refreshes faster than the frame rate leaves out the refreshes in between.
constexpr double kRefreshSlack = 0.004;

std::vector<std::string> ReadLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

class Session {
public:
    explicit Session(std::vector<SceneEntry> scenes)
        : app_(WindowSettings{}, std::move(scenes), static_cast<std::uint64_t>(emscripten_random() * 0x1p53)) {
        touch_screen::Listen();
        page::CatchBackKey();
        page::UnlockSoundOnFirstTouch();
    }
    Session(const Session&) = delete;

    // False once the app has ended.
    bool Step() {
        if (away_) return true;
        const double now = emscripten_get_now() / 1000;
        const double seconds = now - lastFrame_;
        if (seconds + kRefreshSlack < time::TargetFrameDuration()) return true;
        lastFrame_ = now;
        ReleaseBackKey();
        if (!app_.Frame(static_cast<float>(seconds))) return false;
        page::HearBackKey(input::HearsBackKey());
        store_.Update(static_cast<float>(seconds));
        return true;
    }

    // While the page is hidden or covered its frames stop, and so do the clock and the sound: the time away is not a
    // frame, and the fingers that were down are gone.
    void SetAway(bool away) {
        away_ = away;
        page::SetSoundPaused(away);
        if (away) {
            input::FocusLost();
            store_.Flush();
        } else {
            lastFrame_ = emscripten_get_now() / 1000 - time::TargetFrameDuration();
            input::CameBack();
        }
    }

private:
    // The back key is down for one frame.
    void ReleaseBackKey() {
        if (backDown_) input::KeyChanged("Escape", false);
        backDown_ = page::TakeBackPresses() > 0;
        if (backDown_) input::KeyChanged("Escape", true);
    }

    LocalStore store_;  // Before the app, whose first scene reads the settings.
    App app_;
    audio::Output speakers_;
    double lastFrame_ = emscripten_get_now() / 1000 - time::TargetFrameDuration();
    bool backDown_ = false;
    bool away_ = false;
};

std::unique_ptr<Session> session;

void Fail(const std::exception& error) {
    const std::string_view text = error.what();
    log::Error("{}", text);
    page::ShowFailure(fmt::format("Kestrelbay cannot go on: {}.", text.substr(0, text.find('\n'))));
}

void Step() {
    try {
        if (session->Step()) return;
    } catch (const std::exception& error) {
        Fail(error);
    }
    emscripten_cancel_main_loop();
    session.reset();
}

}  // namespace

int Run(int, char**, std::vector<SceneEntry> (*scenes)()) {
    try {
        services::SetAddressOpener(page::OpenAddress);
        // Beside the page, wherever it is served from.
        services::SetOwnPages([](std::string_view name) { return fmt::format("pages/{}", name); });
        const std::vector<std::string> later = ReadLines(assets::ReadText(kLaterFiles));
        assets::FetchLater(later, page::Fetch);
        session = std::make_unique<Session>(scenes());
        page::WatchAway([](bool away) {
            if (session) session->SetAway(away);
        });
        page::ShowGame();
        for (const std::string_view folder : kWantedSoon) {
            for (const std::string& path : later) {
                if (path.starts_with(folder)) assets::IsReady(path);
            }
        }
        emscripten_set_main_loop(Step, 0, EM_FALSE);
        return 0;
    } catch (const std::exception& error) {
        Fail(error);
        return 1;
    }
}

}  // namespace kb::platform
