/*
 * Holds the list of known scenes, the one running Scene and at most one pending request. Load only
 * notes an entry; TakeRequest hands it over and clears it, and Enter builds it into the Scene that
 * Open made. Open has to come before Active or Enter.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace kb::scenes {
namespace {

std::vector<SceneEntry> known;
const SceneEntry* requested = nullptr;
int activeIndex = -1;
Scene* active = nullptr;
std::unique_ptr<Scene> owned;  // Empty while it is being torn down, when its callbacks still need `active`.

template <class Matches>
const SceneEntry* FindEntry(Matches matches) {
    const auto found = std::find_if(known.begin(), known.end(), matches);
    return found == known.end() ? nullptr : &*found;
}

const SceneEntry* FindByIndex(int buildIndex) {
    return FindEntry([&](const SceneEntry& entry) { return entry.buildIndex == buildIndex; });
}

template <class Key>
void Request(const SceneEntry* entry, Key key) {
    if (!entry) return log::Error("there is no scene {}", key);
    // A later request replaces one not yet taken, while an unknown scene leaves it standing.
    requested = entry;
}

}  // namespace

void Load(int buildIndex) {
    Request(FindByIndex(buildIndex), buildIndex);
}

void Load(std::string_view name) {
    Request(FindEntry([&](const SceneEntry& entry) { return entry.name == name; }), name);
}

bool Exists(int buildIndex) {
    return FindByIndex(buildIndex) != nullptr;
}

Scene& Active() {
    if (!active) throw std::logic_error("the engine is not running");
    return *active;
}

int ActiveIndex() {
    return activeIndex;
}

void Open(std::vector<SceneEntry> entries) {
    known = std::move(entries);
    owned = std::make_unique<Scene>();
    active = owned.get();
}

void Close() {
    owned.reset();
    active = nullptr;
    // It points into `known`, so it is cleared along with that list.
    requested = nullptr;
    activeIndex = -1;
    known.clear();
}

const SceneEntry* TakeRequest() {
    return std::exchange(requested, nullptr);
}

void Enter(const SceneEntry& entry) {
    // Set before building, so callbacks that run during the build already see the new index.
    activeIndex = entry.buildIndex;
    // One Build around the whole scene lets every component find the others when it wakes.
    active->Build([&] { entry.build(*active); });
    active->DestroyDue();  // A second copy of a single instance is never seen.
    onActiveSceneChanged.Raise(activeIndex);
    onSceneLoaded.Raise(activeIndex);
}

}  // namespace kb::scenes
