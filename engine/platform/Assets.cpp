#include "engine/platform/Assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Failure.h"

namespace kb::assets {
namespace {

namespace fs = std::filesystem;

// An installed copy has all of them in share/. A build has links to those it made and to those in the source tree.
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

bool Exists(std::string_view path) {
    return !Locate(path).empty();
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

}  // namespace kb::assets
