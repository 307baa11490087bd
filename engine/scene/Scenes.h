#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace kb {

class Scene;

// One of the scenes that the app can load.
struct SceneEntry {
    int buildIndex = 0;
    std::string name;
    std::function<void(Scene&)> build;
    // Keeps the picture in the shape it had when the scene was loaded, whatever becomes of the window.
    bool keepsShape = false;
};

namespace scenes {

// The scene is replaced at the end of the frame; the last request wins. An unknown scene is a reported error.
void Load(int buildIndex);
void Load(std::string_view name);
bool Exists(int buildIndex);

Scene& Active();
// -1 before the first load.
int ActiveIndex();

// Both are raised with the build index, in this order, once a new scene has woken and before it starts.
inline Event<int> onActiveSceneChanged;
inline Event<int> onSceneLoaded;

// For the frame loop.
void Open(std::vector<SceneEntry> entries);
void Close();
// The scene that was asked for, if any. Taking it clears the request.
const SceneEntry* TakeRequest();
// Builds and wakes the entry in the unloaded scene.
void Enter(const SceneEntry& entry);

}  // namespace scenes
}  // namespace kb
