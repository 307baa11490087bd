#pragma once

#include <string>

#include "games/table/family/Roulette.h"

namespace kb::table {

// How a player's name is drawn.
std::string InCapitals(std::string name);

// The roulette, on the canvas's object, with its panel switched off.
Roulette& AddRoulette(Object& canvas, const PerSeat<Contestant>& contestants, const RouletteSettings& settings);

}  // namespace kb::table
