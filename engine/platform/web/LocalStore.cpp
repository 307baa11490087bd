#include "engine/platform/web/LocalStore.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Store.h"
#include "engine/platform/web/Page.h"

namespace kb {
namespace {

const std::string kKey = "kestrelbay.settings";
// A slider changes its value in every frame while it is dragged.
constexpr float kSaveDelay = 0.5f;

}  // namespace

LocalStore::LocalStore() {
    store::Clear();
    const std::string text = page::ReadKept(kKey);
    if (!text.empty() && !store::FromText(text)) {
        page::Keep(kKey + ".damaged", text);
        log::Warning("the kept settings are damaged; starting with the defaults");
    }
    savedRevision_ = store::Revision();
}

void LocalStore::Update(float seconds) {
    if (store::Revision() == savedRevision_) return;
    unsavedFor_ += seconds;
    if (unsavedFor_ >= kSaveDelay) Save();
}

void LocalStore::Flush() {
    if (store::Revision() != savedRevision_) Save();
}

void LocalStore::Save() {
    unsavedFor_ = 0;
    if (page::Keep(kKey, store::ToText())) {
        savedRevision_ = store::Revision();
    } else if (!std::exchange(complained_, true)) {
        log::Warning("the browser does not keep the settings");
    }
}

}  // namespace kb
