/*
 * Measures how long loading, logic and drawing take on the real clock. Enter times the load of a
 * game; Measure then runs frame after frame, splits each into drawing and the rest, and hands the
 * times to Summarise. Frames that AwaitPlay runs between the measured ones are not timed.
 */
#include "tools/playtest/commands/Bench.h"

#include <chrono>

#include "tools/playtest/commands/Script.h"

namespace kb::playtest {
namespace {

constexpr float kPlayTime = 20;
constexpr float kFixtureTime = 5;
constexpr float kLongestWait = 60;  // For play to begin or to go on.

class Stopwatch {
public:
    // Milliseconds since it was made or last asked.
    double Lap() {
        // One reading of the clock ends this lap and starts the next, so no time is lost between
        // laps.
        const Clock::time_point start = std::exchange(start_, Clock::now());
        return std::chrono::duration<double, std::milli>(start_ - start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

Timings Summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    // Of 200 sorted times these are numbers 100 and 198, counted from 0. An empty list throws.
    return {times.at(times.size() / 2), times.at(times.size() * 99 / 100)};
}

// Returns how long the frame with the load took.
double Enter(Driver& driver, int game) {
    driver.OpenPopup(game);
    Stopwatch stopwatch;
    double lastFrame = 0;
    // ChoosePlayers waits until the game's scene is active, so the last lap noted is that of the
    // frame which loaded it. The popup is opened earlier to keep it out of the time.
    const Subscription timing = driver.onFrameDone.Subscribe([&] { lastFrame = stopwatch.Lap(); });
    driver.ChoosePlayers(game, kSeats);
    driver.PilotOn();
    return lastFrame;
}

void AwaitPlay(Driver& driver, int game) {
    const auto isPlay = [&] { return Status() == "Play" && !driver.Winners(); };
    if (driver.Winners()) Enter(driver, game);
    // A match that is decided during the wait is no failure: the next call sees the winners and
    // enters a new one.
    if (!driver.RunUntil([&] { return isPlay() || driver.Winners(); }, kLongestWait)) {
        throw std::runtime_error("the game does not get to its play");
    }
}

// Runs and draws every frame for that long, and notes the times and the most drawn.
void Measure(Driver& driver, float seconds, BenchResult& result, const std::function<void()>& beforeFrame) {
    std::vector<double> logic;
    std::vector<double> draw;
    // Adds one frame's delta per turn, so waiting inside beforeFrame does not use up the measured
    // time.
    for (float played = 0; played < seconds; played += time::UnscaledDelta()) {
        beforeFrame();
        Stopwatch stopwatch;
        driver.RunFrame(time::TargetFrameDuration(), [&] {
            Stopwatch drawing;
            const DrawStats stats = driver.Draw();
            draw.push_back(drawing.Lap());
            // The two maxima are kept apart and may come from different frames.
            result.most = {std::max(result.most.drawCalls, stats.drawCalls),
                           std::max(result.most.triangles, stats.triangles)};
        });
        // The lap spans the whole frame with its drawing: 9 ms, of which 3 ms drawing, leave 6 ms
        // of logic.
        logic.push_back(stopwatch.Lap() - draw.back());
    }
    result.logic = Summarise(std::move(logic));
    result.draw = Summarise(std::move(draw));
}

}  // namespace

BenchResult RunBench(const DriverSettings& settings, int game) {
    Stopwatch stopwatch;
    Driver driver(settings);
    BenchResult result{.load = stopwatch.Lap()};
    if (game == 0) {
        driver.ReturnToMenu();
    } else {
        result.load = Enter(driver, game);
    }
    driver.Draw();  // Shaders and meshes are made ready once, which is no part of a frame.

    Measure(driver, kPlayTime, result, [&] {
        if (game != 0) AwaitPlay(driver, game);
    });
    return result;
}

BenchResult RunFixtureBench(const DriverSettings& settings, const std::string& fixture) {
    std::vector<SceneEntry> scenes = ScenesFor(fixture);
    double build = 0;
    // Wraps the scene's own builder to time it alone. The wrapper writes to build by reference, so
    // build is declared before the driver and outlives it.
    scenes.front().build = [&build, whole = scenes.front().build](Scene& scene) {
        Stopwatch stopwatch;
        whole(scene);
        build = stopwatch.Lap();
    };
    Driver driver(settings, std::move(scenes));
    driver.RunFrames();
    // Read after the frames have run, because the scene's building is what fills it in.
    BenchResult result{.load = build};
    driver.Draw();
    Measure(driver, kFixtureTime, result, [] {});
    return result;
}

}  // namespace kb::playtest
