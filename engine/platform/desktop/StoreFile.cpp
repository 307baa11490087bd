#include "engine/platform/desktop/StoreFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Store.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// A slider changes its value in every frame while it is dragged.
constexpr float kSaveDelay = 0.5f;

bool WriteAndSync(const fs::path& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

// Whenever the process dies, the file holds either all of its old text or all of the new.
bool Replace(const fs::path& path, std::string_view text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    if (WriteAndSync(temporary, text) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    fs::remove(temporary, error);
    return false;
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path StoreFile::DefaultPath() {
    fs::path configuration = FromEnvironment("XDG_CONFIG_HOME");
    if (!configuration.is_absolute()) configuration = FromEnvironment("HOME") / ".config";
    return configuration / "kestrelbay/settings.json";
}

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {
    Load();
    savedRevision_ = store::Revision();
}

StoreFile::~StoreFile() {
    if (store::Revision() != savedRevision_) Save();
}

void StoreFile::Update(float seconds) {
    if (store::Revision() == savedRevision_) return;
    unsavedFor_ += seconds;
    if (unsavedFor_ >= kSaveDelay) Save();
}

void StoreFile::Load() {
    store::Clear();
    std::error_code error;
    if (!fs::is_regular_file(path_, error)) return;
    std::ostringstream text;
    text << std::ifstream(path_, std::ios::binary).rdbuf();
    if (store::FromText(text.str())) return;
    fs::rename(path_, path_.string() + ".damaged", error);
    log::Warning("the settings in {} are damaged; starting with the defaults", path_.string());
}

void StoreFile::Save() {
    unsavedFor_ = 0;
    if (Replace(path_, store::ToText())) {
        savedRevision_ = store::Revision();
    } else if (!std::exchange(complained_, true)) {
        log::Warning("the settings cannot be saved in {}", path_.string());
    }
}

}  // namespace kb
