#pragma once

#include <istream>
#include <stdexcept>

#include "tools/playtest/Driver.h"

namespace kb::playtest {

// The tool was asked for something that makes no sense.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app's scenes, or the fixture of that name alone.
std::vector<SceneEntry> ScenesFor(const std::string& fixture);

// Carries out one command a line, in the app or else in the fixture of that name.
void RunScript(const DriverSettings& settings, std::istream& lines, const std::string& fixture = {});

}  // namespace kb::playtest
