#pragma once

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace kb::playtest {

using Json = nlohmann::ordered_json;

// 0.1f as 0.1, not as 0.10000000149.
inline double Shortest(float value) {
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

inline double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

// At once, as the reader may be waiting on a pipe.
inline void PrintLine(const Json& json) {
    fmt::print("{}\n", json.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}

}  // namespace kb::playtest
