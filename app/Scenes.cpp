#include "app/Scenes.h"

namespace kb::app {

std::vector<SceneEntry> Scenes() {
    return {{0, "MainMenu", [](Scene&) {}}};
}

}  // namespace kb::app
