#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace kb::log {

// Where diagnostic lines go. Without a sink they are not even formatted.
void SetSink(std::function<void(std::string_view line)> sink);
bool HasSink();
// How many errors this process has reported.
int ErrorCount();

void WriteInfo(std::string_view line);
void WriteWarning(std::string_view line);
void WriteError(std::string_view line);

// A diagnostic line: quiet unless somebody listens.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (HasSink()) WriteInfo(fmt::format(format, std::forward<Args>(args)...));
}

// Trouble with the surroundings (no sound device, a damaged store): on standard error, but no fault of ours.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteWarning(fmt::format(format, std::forward<Args>(args)...));
}

// A fault of ours: on standard error, and counted. Tests and playtests fail on it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteError(fmt::format(format, std::forward<Args>(args)...));
}

// How flags are spelled in the games' diagnostic lines.
constexpr const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace kb::log
