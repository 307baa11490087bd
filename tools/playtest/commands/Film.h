#pragma once

#include "tools/playtest/Driver.h"

namespace kb::playtest {

// Each writes one of a game's assets, at its own size whatever the settings say.
void FilmIcon(DriverSettings settings, int game, const std::string& path);
void FilmPreview(DriverSettings settings, int game, const std::string& path);

}  // namespace kb::playtest
