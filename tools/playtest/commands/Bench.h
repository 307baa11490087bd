#pragma once

#include "tools/playtest/Driver.h"

namespace kb::playtest {

struct Timings {
    double p50 = 0;
    double p99 = 0;
};

// Times are milliseconds of the real clock.
struct BenchResult {
    double load = 0;  // Of the frame that builds the scene.
    Timings logic;
    Timings draw;
    DrawStats most;
};

// Four pilots for 20 s of play, over as many matches as that takes, with every frame drawn. Game 0 is the menu.
BenchResult RunBench(const DriverSettings& settings, int game);

}  // namespace kb::playtest
