#pragma once

#include "tools/playtest/Driver.h"

namespace kb::playtest {

struct MatchPlan {
    int game = 1;
    int players = kSeats;
    std::optional<int> favoured;  // From 0.
};

// What is known of one frame of a match.
struct Moment {
    float seconds = 0;
    bool isPlay = false;  // The status is Play, and nobody has won yet.
    bool isDecided = false;
    int sounds = 0;                 // That began in it: the best sign of action that all games share.
    std::vector<Vec2> winnersSeen;  // Once decided: the middle of each winner that is drawn, on the viewport.
};

struct MatchResult {
    bool ended = false;
    std::optional<std::vector<int>> winners;  // From 1. Empty if the game announced nothing.
    float seconds = 0;
    std::uint64_t hash = 0;
    int errors = 0;
    std::vector<Moment> moments;
};

// Lets the pilot play from the menu to the last panel.
MatchResult PlayMatch(const DriverSettings& settings, const MatchPlan& plan);
// The same match, with its seven pictures.
MatchResult PlayMatchWithShots(const DriverSettings& settings, const MatchPlan& plan, const std::string& directory);
// The same match, with no trace left in the store.
MatchResult Rehearse(DriverSettings settings, const MatchPlan& plan);

// A stretch of a match in which a winner is drawn with its middle beyond an edge of the screen.
struct OutOfSight {
    float from = 0;
    float to = 0;            // When every winner is in sight again, or the match ends.
    std::vector<Vec2> seen;  // The winners' middles on the viewport as it began.
};

// The longest such stretch; empty if there is none.
std::optional<OutOfSight> WinnerOutOfSight(const std::vector<Moment>& moments);

// The end of the stretch of play, so many seconds long, in which most happens, between two times.
float BusiestTime(const std::vector<Moment>& moments, float from, float to, float stretch);

}  // namespace kb::playtest
