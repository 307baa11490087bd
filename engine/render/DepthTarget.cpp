/*
 * Pairs a depth texture with a framebuffer that draws into it; both the constructor and Begin
 * leave that framebuffer bound, so the next pass must bind its own.
 */
#include "engine/render/DepthTarget.h"

namespace kb::render {

DepthTarget::DepthTarget(glm::ivec2 size) : size_(size) {
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void DepthTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace kb::render
