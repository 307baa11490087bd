/*
 * Passes information to an optional sink, writes complaints to standard error and counts the
 * errors, all in process-wide state.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace kb::log {
namespace {

std::function<void(std::string_view)> currentSink;
int errorCount = 0;

void Complain(std::string_view kind, std::string_view line) {
    std::fputs(fmt::format("{}: {}\n", kind, line).c_str(), stderr);
}

}  // namespace

void SetSink(std::function<void(std::string_view)> sink) {
    currentSink = std::move(sink);
}

bool HasSink() {
    return static_cast<bool>(currentSink);
}

int ErrorCount() {
    return errorCount;
}

void WriteInfo(std::string_view line) {
    // Info has already asked HasSink, but a direct call may not have, and calling an empty
    // std::function throws.
    if (currentSink) currentSink(line);
}

void WriteWarning(std::string_view line) {
    Complain("warning", line);
}

void WriteError(std::string_view line) {
    ++errorCount;
    Complain("error", line);
}

}  // namespace kb::log
