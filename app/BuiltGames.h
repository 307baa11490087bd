#pragma once

#include <map>
#include <string_view>

#include "engine/scene/Scene.h"

namespace kb::app {

// The BuildScene of every game in this build, by the game's namespace.
std::map<std::string_view, void (*)(Scene&)> BuiltGames();

}  // namespace kb::app
