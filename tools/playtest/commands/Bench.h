#pragma once

#include "tools/playtest/Driver.h"

namespace kb::playtest {

struct Timings {
    double p50 = 0;
    double p99 = 0;
};

// Times are milliseconds of the real clock.
struct BenchResult {
    double load = 0;  // Of the frame that builds the scene, or of a fixture's building alone.
    Timings logic;
    Timings draw;
    DrawStats most;
};

// Four pilots for 20 s of play, over as many matches as that takes, with every frame drawn. Game 0 is the menu.
BenchResult RunBench(const DriverSettings& settings, int game);

// A fixture's scene for 5 s, every frame drawn. Its load is the time its scene takes to build.
BenchResult RunFixtureBench(const DriverSettings& settings, const std::string& fixture);

}  // namespace kb::playtest
