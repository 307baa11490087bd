/*
 * Loads the store from one browser key and saves it back there once its revision differs from the
 * last one saved. Update does so after a short delay and Flush at once, both through Save. Text
 * that the store rejects is copied to another key.
 */
#include "engine/platform/web/LocalStore.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Store.h"
#include "engine/platform/web/Page.h"

namespace kb {
namespace {

const std::string kKey = "kestrelbay.settings";
// A slider changes its value in every frame while it is dragged.
constexpr float kSaveDelay = 0.5f;

// Like a damaged file, damaged text is kept under a key of its own, and only the newest few.
void SetAside(const std::string& text) {
    std::vector<std::string> keys = page::KeptKeys();
    const std::set<std::string> taken(keys.begin(), keys.end());
    std::string copy;
    for (auto when = std::chrono::system_clock::now();; when += std::chrono::microseconds(1)) {
        copy = store::DamagedCopyName(kKey, when);
        if (!taken.contains(copy)) break;
    }
    if (!page::Keep(copy, text)) {
        log::Warning(
            "the kept settings are damaged, and the browser keeps no copy of them; starting with the defaults");
        return;
    }
    // The list was read before the copy was written, so the copy is added here to be counted with
    // the older ones.
    keys.push_back(copy);
    for (const std::string& surplus : store::SurplusDamagedCopies(kKey, std::move(keys))) {
        page::Forget(surplus);
    }
    log::Warning("the kept settings are damaged; they are set aside as {}, and the game starts with the defaults",
                 copy);
}

}  // namespace

LocalStore::LocalStore() {
    store::Clear();
    const std::string text = page::ReadKept(kKey);
    if (!text.empty() && !store::FromText(text)) SetAside(text);
    savedRevision_ = store::Revision();
}

void LocalStore::Update(float seconds) {
    if (store::Revision() == savedRevision_) return;
    // Further changes do not restart the count, so a long drag is saved along the way: with frames
    // of 0.2 s, in every third (0.6 >= 0.5).
    unsavedFor_ += seconds;
    if (unsavedFor_ >= kSaveDelay) Save();
}

void LocalStore::Flush() {
    if (store::Revision() != savedRevision_) Save();
}

void LocalStore::Save() {
    // Reset even if the browser refuses: the change stays pending, and Update waits out the delay
    // before it tries again.
    unsavedFor_ = 0;
    if (page::Keep(kKey, store::ToText())) {
        savedRevision_ = store::Revision();
    } else if (!std::exchange(complained_, true)) {
        log::Warning("the browser does not keep the settings");
    }
}

}  // namespace kb
