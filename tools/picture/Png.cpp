/*
 * Drops the alpha bytes of a picture and has stb write the rest as a PNG with three channels.
 */
#include "tools/picture/Png.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <stdexcept>

namespace kb {

void SavePng(const Picture& picture, const std::string& path) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size());
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // Pixels are four bytes each, so bytes 3, 7, 11 and so on are alpha.
        if (i % 4 != 3) rgb.push_back(picture.pixels[i]);
    }
    // A directory that cannot be made shows up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 3, rgb.data(), picture.width * 3)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace kb
