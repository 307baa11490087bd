/*
 * Turns a command line into one run of a playtest command and its outcome into the exit status.
 * Parsing only fills Arguments and notes which command was chosen; Run then opens the store file,
 * if one was named, and calls the command. Most commands print one line of JSON for a calling
 * program, and throw when what they check does not hold. A UsageError means the request was wrong
 * and other exceptions mean the run failed, which main keeps apart in the status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/Log.h"
#include "engine/platform/desktop/StoreFile.h"
#include "tools/playtest/commands/Bench.h"
#include "tools/playtest/commands/Film.h"
#include "tools/playtest/commands/Json.h"
#include "tools/playtest/commands/Match.h"
#include "tools/playtest/commands/Monkey.h"
#include "tools/playtest/commands/Script.h"

namespace kb::playtest {
namespace {

// The values are the process's exit status: 0, 1 and 2 in this order, so a new one belongs at the
// end.
enum Exit { kHeld, kFailed, kBadArguments };

// One set for all the commands, each of which reads only its own part. An empty string or a favour
// of 0 means that the option was not given.
struct Arguments {
    DriverSettings settings;
    std::string store;
    int game = 0;
    int players = kSeats;
    int favour = 0;
    int seconds = 60;
    std::string shots;
    std::string script;
    std::string fixture;
    std::string assets;
};

void Match(const Arguments& arguments) {
    // The parser checks each option alone and would accept --players 2 --favour 3, so the pair is
    // compared here.
    if (arguments.favour > arguments.players) throw UsageError("the favoured seat is not in play");
    MatchPlan plan{.game = arguments.game, .players = arguments.players};
    // The option counts seats from 1 and the plan from 0: --favour 2 becomes 1.
    if (arguments.favour > 0) plan.favoured = arguments.favour - 1;
    const MatchResult result = arguments.shots.empty() ? PlayMatch(arguments.settings, plan)
                                                       : PlayMatchWithShots(arguments.settings, plan, arguments.shots);
    const auto decision = std::find_if(result.moments.begin(), result.moments.end(), std::mem_fn(&Moment::isDecided));
    const Json decided = decision == result.moments.end() ? Json() : Json(Hundredths(decision->seconds));
    // Null while every winner stays in sight; else the longest stretch out of it, and where it began.
    Json outOfSight;
    if (const std::optional<OutOfSight> out = WinnerOutOfSight(result.moments)) {
        Json seen = Json::array();
        for (const Vec2& middle : out->seen) seen.push_back({Hundredths(middle.x), Hundredths(middle.y)});
        outOfSight = {{"from", Hundredths(out->from)}, {"to", Hundredths(out->to)}, {"viewports", seen}};
    }
    // Printed before the checks below, so that a failed match still leaves its figures. The hash
    // goes out as text because many JSON readers hold numbers as doubles, which are exact only up
    // to 2^53. An empty list of winners can mean a draw or no announcement; the last check tells
    // them apart.
    PrintLine({{"game", plan.game},
               {"players", plan.players},
               {"seed", arguments.settings.seed},
               {"ended", result.ended},
               {"winners", result.winners.value_or(std::vector<int>{})},
               {"seconds", Hundredths(result.seconds)},
               {"hash", fmt::format("{:016x}", result.hash)},
               {"decided", decided},
               {"winner_out_of_sight", outOfSight},
               {"errors", log::ErrorCount()}});
    if (!result.ended) throw std::runtime_error("the match did not end");
    if (!result.winners) throw std::runtime_error("the game announced neither a winner nor a draw");
}

void Monkey(const Arguments& arguments) {
    const MonkeyResult result =
        RunMonkey(arguments.settings, {arguments.game, arguments.players, static_cast<float>(arguments.seconds)});
    PrintLine({{"game", arguments.game},
               {"players", arguments.players},
               {"seed", arguments.settings.seed},
               {"seconds", arguments.seconds},
               {"scene_loads", result.sceneLoads},
               {"reached_menu", result.reachedMenu},
               {"errors", result.errors}});
    // Thrown after the line is out, so the seed needed to repeat the run has been printed.
    if (!result.reachedMenu) throw std::runtime_error("the menu cannot be reached");
}

void Script(const Arguments& arguments) {
    if (arguments.script == "-") return RunScript(arguments.settings, std::cin, arguments.fixture);
    std::ifstream file(arguments.script);
    // A UsageError, so an unreadable script ends with the status for bad arguments, not that of a
    // failed run.
    if (!file) throw UsageError("cannot read " + arguments.script);
    RunScript(arguments.settings, file, arguments.fixture);
}

void Bench(const Arguments& arguments) {
    // The parser lets just one of --fixture and --game through, so an empty fixture means that a
    // game was given.
    const bool isFixture = !arguments.fixture.empty();
    const BenchResult result = isFixture ? RunFixtureBench(arguments.settings, arguments.fixture)
                                         : RunBench(arguments.settings, arguments.game);
    const auto toJson = [](Timings times) {
        return Json{{"p50", Hundredths(times.p50)}, {"p99", Hundredths(times.p99)}};
    };
    PrintLine({isFixture ? Json{"fixture", arguments.fixture} : Json{"game", arguments.game},
               {"load_ms", Hundredths(result.load)},
               {"logic_ms", toJson(result.logic)},
               {"draw_ms", toJson(result.draw)},
               {"draw_calls", result.most.drawCalls},
               {"triangles", result.most.triangles}});
}

// Without --assets, the inner canonical finds the program's real path, its last part is replaced
// by "assets", and the outer canonical follows that link. It throws if nothing is there. The paths
// are printed only after both files have been written without an exception.
void Film(const Arguments& arguments) {
    namespace fs = std::filesystem;
    // The build keeps a link to the source tree's assets beside the program.
    const fs::path assets = arguments.assets.empty()
                                ? fs::canonical(fs::canonical("/proc/self/exe").replace_filename("assets"))
                                : fs::path(arguments.assets);
    const std::string icon = assets / fmt::format("icons/{}.png", arguments.game);
    const std::string preview = assets / fmt::format("previews/{}.ogv", arguments.game);
    FilmIcon(arguments.settings, arguments.game, icon);
    FilmPreview(arguments.settings, arguments.game, preview);
    PrintLine({{"game", arguments.game}, {"icon", icon}, {"preview", preview}});
}

// The count must be exactly 2: "1280" gives 1, and "1280x720p" gives 3 because the p lands in
// extra. Five characters a number keep it within an int. The clamp leaves a size in range
// unchanged, so any difference means a side below 1 or above kLongestSide. It comes second because
// size may be unset when the count is wrong.
glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char extra = 0;
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!isPair || size != glm::clamp(size, 1, kLongestSide)) throw UsageError("--size wants the form 1280x720");
    return size;
}

void AddCommonOptions(CLI::App& app, Arguments& arguments) {
    // Static because the callback below reads it during parsing, after this function has returned.
    static const std::map<std::string, render::Quality> qualities{
        {"high", render::Quality::High}, {"medium", render::Quality::Medium}, {"low", render::Quality::Low}};
    DriverSettings& settings = arguments.settings;
    app.add_option("--seed", settings.seed, "Of all randomness (1)");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { settings.size = ParseSize(size); }, "Of the window (1280x720)");
    // The check admits only the map's own keys, so at() finds its entry.
    app.add_option_function<std::string>(
           "--quality", [&](const std::string& name) { settings.quality = qualities.at(name); }, "Of drawing (high)")
        ->check(CLI::IsMember(qualities));
    app.add_option("--store", arguments.store, "The settings' file (a fresh store in memory)");
}

using Command = void (*)(const Arguments&);

void AddCommands(CLI::App& app, Arguments& arguments, Command& chosen) {
    const auto add = [&](const char* name, Command command, const char* description) {
        // Only notes the command. Calling it here would run it inside the parser, before Run has
        // opened the store file. Chosen is held by reference and must outlive the parsing; command
        // is a parameter of this lambda, so it is copied.
        return app.add_subcommand(name, description)->callback([&chosen, command] { chosen = command; });
    };
    // The lowest index is 0 where the menu is a valid choice and 1 where a real game is needed.
    const auto addGame = [&](CLI::App* command, int lowest) {
        command->add_option("--game", arguments.game, "Build index")->required()->check(CLI::Range(lowest, kGameCount));
        return command;
    };
    const auto addPlayers = [&](CLI::App* command) {
        command->add_option("--players", arguments.players, "How many play (4)")->check(CLI::Range(2, kSeats));
        return command;
    };

    CLI::App* match = addPlayers(addGame(add("match", Match, "Lets the pilot play one match"), 1));
    match->add_option("--favour", arguments.favour, "The only seat that tries to win")->check(CLI::Range(1, kSeats));
    match->add_option("--shots", arguments.shots, "A directory for seven pictures of it");

    CLI::App* monkey = addPlayers(addGame(add("monkey", Monkey, "Random input; game 0 is the menu"), 0));
    monkey->add_option("--seconds", arguments.seconds, "Of game time (60)")->check(CLI::NonNegativeNumber);

    CLI::App* script = add("script", Script, "Carries out one command a line");
    script->add_option("file", arguments.script, "The script, or - for standard input")->required();
    script->add_option("--fixture", arguments.fixture, "Starts in this scene instead of the menu");

    CLI::App* bench = add("bench", Bench, "Measures 20 s of play; game 0 is the menu");
    CLI::Option* benchGame =
        bench->add_option("--game", arguments.game, "Build index")->check(CLI::Range(0, kGameCount));
    bench->add_option("--fixture", arguments.fixture, "Measures this scene for 5 s instead")->excludes(benchGame);
    // Together with the exclusion above, this asks for exactly one of the two: neither is an
    // error, and so are both.
    bench->require_option(1);

    CLI::App* film = addGame(add("film", Film, "Writes a game's icon and preview clip"), 1);
    film->add_option("--assets", arguments.assets, "The directory that holds icons/ and previews/");
}

Exit Run(int argc, char** argv) {
    Arguments arguments;
    Command command = nullptr;
    CLI::App app("Plays Kestrelbay on a virtual clock, with no display and no sound device.", "playtest");
    // Fallthrough lets the common options follow the command's name, as in "match --game 3 --seed
    // 7". It is set before the subcommands are added because they inherit it when they are
    // created.
    app.require_subcommand(1)->fallthrough();
    AddCommonOptions(app, arguments);
    AddCommands(app, arguments, command);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with code 0: exit prints the text
        // and the run counts as held. Any other code becomes a UsageError, so main reports it with
        // this program's own status.
        if (error.get_exit_code() != 0) throw UsageError(error.what());
        app.exit(error);
        return kHeld;
    }

    // Declared out here because the settings keep only a pointer to it, which must stay good while
    // the command runs.
    std::optional<StoreFile> storeFile;
    if (!arguments.store.empty()) arguments.settings.storeFile = &storeFile.emplace(arguments.store);
    // Not null here, as parsing fails unless a subcommand is given.
    command(arguments);
    // A command that returns normally still fails if an error was logged on the way, such as a
    // filmed match whose hash differs from its rehearsal.
    return log::ErrorCount() == 0 ? kHeld : kFailed;
}

}  // namespace
}  // namespace kb::playtest

int main(int argc, char** argv) {
    using namespace kb::playtest;
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // On stderr, so that standard output holds only what the commands print.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return dynamic_cast<const UsageError*>(&error) ? kBadArguments : kFailed;
    }
}
