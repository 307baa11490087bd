#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The files under assets/, named by their path from there: "sounds/click.ogg".
namespace kb::assets {

bool Exists(std::string_view path);
// Both throw FatalError for a file that cannot be read.
std::vector<std::uint8_t> Read(std::string_view path);
std::string ReadText(std::string_view path);
// For whoever finds that a file's content makes no sense.
[[noreturn]] void ThrowDamaged(std::string_view path);

}  // namespace kb::assets
