#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "games/common/Game.h"

namespace kb::ReriDizi {

// What each boat is called, and so what its fans cheer for.
inline constexpr PerSeat<const char*> kBoatNames{"Red", "Blue", "Green", "yellow"};

inline std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace kb::ReriDizi
