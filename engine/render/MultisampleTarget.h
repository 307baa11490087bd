#pragma once

#include "engine/base/Math.h"
#include "engine/render/Gl.h"

namespace kb::render {

// Stands in for the window's framebuffer, which cannot change its number of samples once it exists.
class MultisampleTarget {
public:
    explicit MultisampleTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size_; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    // Averages the samples into the window's framebuffer, and leaves that current.
    void Resolve() const;

private:
    void Attach(GLuint buffer, GLenum format, GLenum attachment) const;

    glm::ivec2 size_;
    gl::Renderbuffer color_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
};

}  // namespace kb::render
