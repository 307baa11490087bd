#pragma once

#include "tools/playtest/Driver.h"

namespace kb::playtest {

struct MonkeyPlan {
    int game = 0;  // 0: the menu, and wherever it leads.
    int players = kSeats;
    float seconds = 60;
};

struct MonkeyResult {
    int sceneLoads = 0;
    bool reachedMenu = false;
    int errors = 0;
};

// Seeded random input, after which the menu must still be within reach.
MonkeyResult RunMonkey(const DriverSettings& settings, const MonkeyPlan& plan);

}  // namespace kb::playtest
