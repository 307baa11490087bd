#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The files under assets/, named by their path from there: "sounds/click.ogg".
namespace kb::assets {

bool Exists(std::string_view path);
// Whether reading the file would have to wait: only one that comes later is not ready, until it has come.
// The first time it is asked about, it is asked for.
bool IsReady(std::string_view path);
// Both throw FatalError for a file that cannot be read.
std::vector<std::uint8_t> Read(std::string_view path);
std::string ReadText(std::string_view path);
// Where the file lies on this machine, as an absolute path. Empty if it is not there, as in the browser.
std::string LocalPath(std::string_view path);
// For whoever finds that a file's content makes no sense.
[[noreturn]] void ThrowDamaged(std::string_view path);

// For a back end that brings some files only once they are wanted: those named here exist before they have come,
// and `fetch` is asked once for each of them, by the first IsReady. Until a file has come, Read throws.
void FetchLater(std::vector<std::string> paths, std::function<void(const std::string& path)> fetch);

}  // namespace kb::assets
