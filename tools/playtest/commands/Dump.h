#pragma once

#include "tools/playtest/Driver.h"

namespace kb::playtest {

// Prints the app's state as one line, with the sounds heard since the last time.
void PrintDump(Driver& driver, const std::vector<std::string>& logLines);

}  // namespace kb::playtest
