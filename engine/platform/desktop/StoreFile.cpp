#include "engine/platform/desktop/StoreFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Store.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// A slider changes its value in every frame while it is dragged.
constexpr float kSaveDelay = 0.5f;
// The settings take a few hundred bytes: a file this large was never written by the game, and is not worth reading.
constexpr std::size_t kLargestFile = 1 << 20;
constexpr std::string_view kNotKept = "playing with the defaults, and changes will not be kept";

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

fs::path DirectoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// Where a link leads, through links to links; the path itself when it is no link.
fs::path Followed(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(path, error); ++hop) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = DirectoryOf(path) / target;
    }
    return path;
}

// A save writes "<file>.<pid>.tmp" first and renames it: the number of the saving process, if name is such a file.
std::optional<pid_t> SaverOf(std::string_view name, const fs::path& file) {
    const std::string prefix = file.filename().string() + ".";
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= prefix.size() + kSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    name = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
    return pid;
}

// One whose process is gone was left by a kill between the write and the rename.
void RemoveLeftovers(const fs::path& file) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(DirectoryOf(file), error)) {
        const std::optional<pid_t> saver = SaverOf(entry.path().filename().string(), file);
        if (saver && kill(*saver, 0) != 0 && errno == ESRCH) fs::remove(entry, error);
    }
}

// Up to limit bytes of the file, or nothing when reading fails.
std::optional<std::string> ReadAtMost(int descriptor, std::size_t limit) {
    std::string text(limit, '\0');
    std::size_t size = 0;
    while (size < limit) {
        const ssize_t read = ::read(descriptor, text.data() + size, limit - size);
        if (read == 0) break;
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        size += static_cast<std::size_t>(read);
    }
    text.resize(size);
    return text;
}

// So that the rename itself outlives a power cut. The file is already whole, so there is nothing to do if it fails.
void SyncDirectory(const fs::path& directory) {
    const Descriptor opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() >= 0) fsync(opened.get());
}

bool WriteAndSync(const fs::path& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

// Whenever the process dies, or the power fails, the file holds either all of its old text or all of the new.
bool Replace(const fs::path& path, std::string_view text) {
    std::error_code error;
    fs::create_directories(DirectoryOf(path), error);
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    if (WriteAndSync(temporary, text) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncDirectory(DirectoryOf(path));
        return true;
    }
    fs::remove(temporary, error);
    return false;
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A service or a sandbox may start the game without HOME; the user database still knows the home.
fs::path HomeDirectory() {
    const fs::path home = FromEnvironment("HOME");
    if (home.is_absolute()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

std::optional<fs::path> StoreFile::DefaultPath() {
    fs::path configuration = FromEnvironment("XDG_CONFIG_HOME");
    if (!configuration.is_absolute()) {
        const fs::path home = HomeDirectory();
        if (!home.is_absolute()) return std::nullopt;
        configuration = home / ".config";
    }
    return configuration / "kestrelbay/settings.json";
}

StoreFile::StoreFile(std::optional<fs::path> path) {
    if (path) {
        path_ = Followed(std::move(*path));
        Load();
    } else {
        keeps_ = false;
        store::Clear();
        log::Warning("this user has no home directory for the settings; {}", kNotKept);
    }
    savedRevision_ = store::Revision();
}

StoreFile::~StoreFile() {
    if (keeps_ && store::Revision() != savedRevision_) Save();
}

void StoreFile::Update(float seconds) {
    if (!keeps_ || store::Revision() == savedRevision_) return;
    unsavedFor_ += seconds;
    if (unsavedFor_ >= kSaveDelay) Save();
}

void StoreFile::Load() {
    store::Clear();
    RemoveLeftovers(path_);
    // Not blocking, so that a pipe in the file's place cannot hold up the start.
    const Descriptor file(open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0 && (errno == ENOENT || errno == ENOTDIR)) return;

    struct stat status {};
    std::string trouble;
    std::optional<std::string> text;
    if (file.get() < 0 || fstat(file.get(), &status) != 0) {
        trouble = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        trouble = "it is not a plain file";
    } else if (static_cast<std::size_t>(status.st_size) <= kLargestFile) {
        text = ReadAtMost(file.get(), kLargestFile + 1);
        if (!text) trouble = std::strerror(errno);
    }
    if (!trouble.empty()) {
        keeps_ = false;
        log::Warning("the settings in {} cannot be read ({}); {}", path_.string(), trouble, kNotKept);
    } else if (!text || text->size() > kLargestFile || !store::FromText(*text)) {
        SetAside();
    }
}

void StoreFile::SetAside() {
    store::Clear();
    const fs::path directory = DirectoryOf(path_);
    const std::string name = path_.filename().string();
    std::error_code error;
    fs::path copy;
    for (auto when = std::chrono::system_clock::now();; when += std::chrono::microseconds(1)) {
        copy = directory / store::DamagedCopyName(name, when);
        if (!fs::exists(copy, error)) break;
    }
    fs::rename(path_, copy, error);
    if (error) {
        // Saving now would overwrite what somebody may want back.
        keeps_ = false;
        log::Warning("the settings in {} are damaged and cannot be set aside ({}); {}", path_.string(), error.message(),
                     kNotKept);
        return;
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        names.push_back(entry.path().filename().string());
    }
    for (const std::string& surplus : store::SurplusDamagedCopies(name, std::move(names))) {
        fs::remove(directory / surplus, error);
    }
    log::Warning("the settings in {} are damaged; they are set aside as {}, and the game starts with the defaults",
                 path_.string(), copy.filename().string());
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
