#include "engine/platform/Assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "engine/base/Failure.h"

namespace kb::assets {
namespace {

namespace fs = std::filesystem;

// Each file that comes later and has not come yet, and whether it has been asked for.
std::map<std::string, bool, std::less<>> later;
std::function<void(const std::string&)> fetchLater;

// An installed copy has all of them in share/. A build has links to those it made and to those in the source tree.
// The browser has no path to the program, and holds the first two at the root of its file system.
std::vector<fs::path> FindRoots() {
    std::error_code error;
    const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
    return {home / "assets", home / "baked", home / "../share/kestrelbay"};
}

fs::path Locate(std::string_view path) {
    static const std::vector<fs::path> roots = FindRoots();
    std::error_code error;
    for (const fs::path& root : roots) {
        if (fs::is_regular_file(root / path, error)) return root / path;
    }
    return {};
}

template <class Bytes>
Bytes ReadAs(std::string_view path) {
    std::ifstream file(Locate(path), std::ios::binary | std::ios::ate);
    if (!file) throw FatalError(fmt::format("the asset {} is missing", path));
    Bytes bytes(static_cast<std::size_t>(file.tellg()), 0);
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) ThrowDamaged(path);
    return bytes;
}

}  // namespace

std::string LocalPath(std::string_view path) {
    const fs::path found = Locate(path);
    std::error_code error;
    return found.empty() ? std::string() : fs::absolute(found, error).string();
}

bool Exists(std::string_view path) {
    return later.find(path) != later.end() || !Locate(path).empty();
}

bool IsReady(std::string_view path) {
    const auto coming = later.find(path);
    if (coming == later.end()) return true;
    if (!Locate(path).empty()) {
        later.erase(coming);
        return true;
    }
    if (!std::exchange(coming->second, true)) fetchLater(coming->first);
    return false;
}

std::vector<std::uint8_t> Read(std::string_view path) {
    return ReadAs<std::vector<std::uint8_t>>(path);
}

std::string ReadText(std::string_view path) {
    return ReadAs<std::string>(path);
}

void ThrowDamaged(std::string_view path) {
    throw FatalError(fmt::format("the asset {} is damaged", path));
}

void FetchLater(std::vector<std::string> paths, std::function<void(const std::string& path)> fetch) {
    later.clear();
    for (std::string& path : paths) later.emplace(std::move(path), false);
    fetchLater = std::move(fetch);
}

}  // namespace kb::assets
