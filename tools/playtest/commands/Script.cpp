/*
 * Reads a script line by line and carries out each command before it reads the next. Words cuts a
 * line into checked values, Execute turns them into input, frames or output, and RunScript adds
 * the line's number and text to a UsageError. The down, move, up, cancel and key commands run no
 * frames themselves, so a script needs a wait or frames after them for the game to move on.
 */
#include "tools/playtest/commands/Script.h"

#include <SDL2/SDL_keyboard.h>

#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "tools/picture/Png.h"
#include "tools/playtest/Fixture.h"
#include "tools/playtest/Resident.h"
#include "tools/playtest/commands/Dump.h"

namespace kb::playtest {
namespace {

// The words of one line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // The type follows from the limits in the call: Next(0.0f) reads a float of at least 0, with
    // no upper limit of its own.
    template <class T>
    T Next(T low = std::numeric_limits<T>::lowest(), T high = std::numeric_limits<T>::max()) {
        T value{};
        if (!(stream_ >> value)) throw UsageError("a number is missing");
        if (value < low || value > high) throw UsageError(fmt::format("{} is out of range", value));
        return value;
    }

    // Braces fix the order, x before y, which parentheses would not. Scripts give fractions of the
    // screen, so 0.5 0.5 is still the middle after a resize.
    Vec2 NextPoint() { return Vec2{Next<float>(), Next<float>()} * screen::Size(); }

    std::string NextWord() {
        std::string word;
        stream_ >> word;
        return word;
    }

    // Labels, files and keys may have spaces in them.
    std::string Rest() {
        std::string rest = NextWord();
        if (rest.empty()) throw UsageError("a word is missing");
        std::string more;
        std::getline(stream_, more);
        // Blanks inside the text are kept, those at its end dropped. If nothing but blanks is
        // left, npos + 1 wraps to 0 and nothing is added.
        return rest + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream stream_;
};

bool Choice(const std::string& word, std::string_view yes, std::string_view no) {
    if (word != yes && word != no) throw UsageError(fmt::format("expected {} or {}", yes, no));
    return word == yes;
}

void ChangeKey(const std::string& nameAndState) {
    // Splits at the last space, as key names may hold some: "Left Shift down" gives "Left Shift"
    // and "down".
    const std::size_t space = nameAndState.rfind(' ');
    const bool down = Choice(nameAndState.substr(space + 1), "down", "up");
    const SDL_Scancode key = SDL_GetScancodeFromName(nameAndState.substr(0, space).c_str());
    if (key == SDL_SCANCODE_UNKNOWN) throw UsageError("there is no such key");
    // SDL finds a name whatever its case, so its own spelling is passed on: "escape" becomes
    // "Escape".
    input::KeyChanged(SDL_GetScancodeName(key), down);
}

// Collects the diagnostic lines for as long as it lives.
struct LogLines {
    LogLines() {
        log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this object, so it must not outlive it.
    ~LogLines() { log::SetSink({}); }

    std::vector<std::string> lines;
};

void Execute(Driver& driver, LogLines& log, Words words) {
    const std::string command = words.NextWord();
    if (command.empty() || command.starts_with('#')) return;
    if (command == "launch") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const int game = words.Next(1, kGameCount);
        driver.Launch(game, words.Next(2, kSeats));
    } else if (command == "down") {
        const int finger = words.Next<int>();
        input::PointerDown(finger, words.NextPoint());
    } else if (command == "move") {
        const int finger = words.Next<int>();
        input::PointerMove(finger, words.NextPoint());
    } else if (command == "up") {
        input::PointerUp(words.Next<int>());
    } else if (command == "cancel") {
        input::PointerCancel(words.Next<int>());
    } else if (command == "key") {
        ChangeKey(words.Rest());
    } else if (command == "tap") {
        driver.Tap(words.Rest());
    } else if (command == "wait") {
        driver.RunFor(words.Next(0.0f));
    } else if (command == "frames") {
        driver.RunFrames(words.Next(0));
    } else if (command == "resize") {
        driver.Resize({words.Next(1, kLongestSide), words.Next(1, kLongestSide)});
    } else if (command == "pilot") {
        Choice(words.Rest(), "on", "off") ? driver.PilotOn() : driver.PilotOff();
    } else if (command == "shot") {
        SavePng(driver.TakePicture(), words.Rest());
    } else if (command == "memory") {
        fmt::print("{{\"loads\":{},\"resident_mb\":{:.1f}}}\n", driver.SceneLoads(), ResidentMegabytes());
        std::fflush(stdout);
    } else if (command == "dump") {
        // Leaves the list empty, so each dump carries only the lines logged since the one before.
        PrintDump(driver, std::exchange(log.lines, {}));
    } else {
        throw UsageError("there is no such command");
    }
}

}  // namespace

std::vector<SceneEntry> ScenesFor(const std::string& fixture) {
    if (fixture.empty()) return app::Scenes();
    std::string known;
    for (const auto& [name, build] : Fixture::All()) {
        if (name == fixture) return {{0, name, build}};
        known += " " + name;
    }
    throw UsageError(fmt::format("there is no fixture \"{}\" among:{}", fixture, known));
}

void RunScript(const DriverSettings& settings, std::istream& lines, const std::string& fixture) {
    // Made before the driver and destroyed after it, so that lines logged while the driver starts
    // or shuts down are caught as well.
    LogLines log;
    Driver driver(settings, ScenesFor(fixture));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            Execute(driver, log, Words(line));
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace kb::playtest
