#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace kb {

// Writes pictures of one even size as a silent Ogg Theora clip, in the best quality that fits into `mostBytes`.
// Makes the directory if need be. Throws if the file cannot be written.
void SaveTheora(const std::vector<Picture>& frames, int framesPerSecond, std::size_t mostBytes,
                const std::string& path);

}  // namespace kb
