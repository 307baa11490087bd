/*
 * Runs the game on a desktop, from the command line to the exit status. Run parses the options and
 * hands the window settings and the scenes to Play, which builds the store file, the app and the
 * sound and loops until Frame returns false. Failures come back to Run as exceptions and end as
 * one line on standard error and a status of 1 or 2.
 */
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/audio/Output.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Services.h"
#include "engine/platform/desktop/FramePacer.h"
#include "engine/platform/desktop/Process.h"
#include "engine/platform/desktop/StoreFile.h"

namespace kb::platform {
namespace {

constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

// A line that cannot be written, as to a pipe that nobody reads any more, is lost; the game plays on.
void WriteLine(std::FILE* stream, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void PrintLine(std::string_view line) {
    WriteLine(stdout, line);
}

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::Warning("{} cannot be opened ({})", address, SDL_GetError());
}

void Play(const WindowSettings& window, std::vector<SceneEntry> scenes) {
    // Without this directory there is no Wayland, and its library would say so on standard error.
    if (!std::getenv("XDG_RUNTIME_DIR")) setenv("SDL_VIDEODRIVER", "x11,kmsdrm", 0);
    services::SetAddressOpener(OpenInBrowser);
    services::SetOwnPages([](std::string_view name) {
        const std::string path = assets::LocalPath(fmt::format("pages/{}", name));
        // An empty path is passed on empty, so that it does not become a bare prefix.
        return path.empty() ? path : "file://" + path;
    });
    // Locals are destroyed in reverse order, so this one outlives the app, and its last save takes
    // in whatever the app changed up to its end.
    StoreFile storeFile(StoreFile::DefaultPath());
    App app(window, std::move(scenes), std::random_device()());
    const audio::Output speakers;

    FramePacer pacer;
    // Nothing has been measured before the first frame, so it gets the target duration; later ones
    // get the time that really passed.
    for (float seconds = time::TargetFrameDuration(); app.Frame(seconds);) {
        storeFile.Update(seconds);
        seconds = pacer.AwaitNextFrame(time::TargetFrameDuration());
    }
}

int Complain(const std::exception& error, int status) {
    const std::string_view text = error.what();
    WriteLine(stderr, fmt::format("kestrelbay: {}", text.substr(0, text.find('\n'))));
    return status;
}

}  // namespace

int Run(int argc, char** argv, std::vector<SceneEntry> (*scenes)()) {
    process::Guard();
    WindowSettings window;
    CLI::App options("Kestrelbay: 21 short games for two to four players on one screen.", "kestrelbay");
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    options.add_flag_callback(
        "--verbose", [] { log::SetSink(PrintLine); }, "Print the games' diagnostic lines");
    options.set_version_flag("--version", "Kestrelbay " KESTRELBAY_VERSION);
    try {
        options.parse(argc, argv);
        Play(window, scenes());
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError: if that were caught first, --help would end with status
        // 2 instead of 0.
        return options.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Complain(error, kBadArguments);
    } catch (const std::exception& error) {
        return Complain(error, kFailed);
    }
}

}  // namespace kb::platform
