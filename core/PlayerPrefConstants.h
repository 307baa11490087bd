#pragma once

#include <string_view>

namespace kb {

// The keys under which the volumes are stored.
struct PlayerPrefConstants {
    static constexpr std::string_view mainGameVolume = "mainGameVolume";
    static constexpr std::string_view mainMusicVolume = "mainMusicVolume";
};

}  // namespace kb
