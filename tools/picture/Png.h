#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace kb {

// Leaves out the alpha channel, and makes the directory if need be. Throws if the file cannot be written.
void SavePng(const Picture& picture, const std::string& path);

}  // namespace kb
