/*
 * Provides a framebuffer with four samples a pixel to draw into, and copies its colour to the
 * window's at the same size.
 */
#include "engine/render/MultisampleTarget.h"

namespace kb::render {
namespace {

constexpr int kSamples = 4;

}  // namespace

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : size_(size) {
    // Samples can only be resolved into the format that they have.
    GLint alphaBits = 0;
    // The alpha query answers for the framebuffer that is bound, so the window's comes first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    Bind();
    Attach(color_, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    Attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void MultisampleTarget::Attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void MultisampleTarget::Resolve() const {
    // Only the draw side changes. The blit reads from whatever is bound for reading, so this
    // target must still be current when Resolve is called.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kb::render
