#pragma once

#include "engine/base/Math.h"
#include "engine/render/Gl.h"

namespace kb::render {

// A texture that takes the depth of the picture and no colour, for a camera that asks for one.
class DepthTarget {
public:
    explicit DepthTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size_; }
    // Makes it current, and clears it.
    void Begin() const;

private:
    glm::ivec2 size_;
    gl::Texture depth_;
    gl::Framebuffer framebuffer_;
};

}  // namespace kb::render
