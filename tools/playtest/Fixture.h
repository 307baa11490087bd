#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Scene.h"

namespace kb::playtest {

// A scene to be looked at with `playtest script --fixture NAME`. Any file in fixtures/ adds one with a line like
//     const playtest::Fixture cast("cast", BuildCast);
struct Fixture {
    using Build = std::function<void(Scene&)>;

    Fixture(std::string name, Build build) { All().emplace(std::move(name), std::move(build)); }

    static std::map<std::string, Build>& All() {
        static std::map<std::string, Build> fixtures;
        return fixtures;
    }
};

}  // namespace kb::playtest
