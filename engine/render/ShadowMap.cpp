/*
 * Keeps two depth layers, so that scenery need not be drawn anew in each frame. Update redraws the
 * static casters only when their fingerprint differs from that of the last drawing. If anything
 * moves, it copies that layer into the second and adds the moving casters there. Whichever layer
 * is complete ends up on the shadow unit.
 */
#include "engine/render/ShadowMap.h"

namespace kb::render {
namespace {

void BindForSampling(GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + MeshShader::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Later texture calls expect unit 0, and would otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

ShadowMap::Layer::Layer(int size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, OpenGL ES allows linear filtering of a depth texture; without it the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::Fingerprint ShadowMap::FingerprintOf(const Passes& passes, const Mat4& sunProjection) {
    Fingerprint print{sunProjection};
    for (const Batch& batch : passes.staticCasters) {
        // One serial per instance, so a batch of three with serial 7 adds 7, 7, 7 and a change in
        // number shows. Tint and glow are left out, as they do not alter depth.
        print.models.insert(print.models.end(), batch.instances, batch.model->Serial());
    }
    for (int i = 0; i < passes.staticCasterPlacements; ++i) print.poses.push_back(passes.placements[i].rows);
    return print;
}

void ShadowMap::Update(const Passes& passes, const Mat4& sunProjection, MeshPainter& painter) {
    const auto paint = [&](const Pass& casters) {
        // The rim stays empty, and stands for everything beyond the map.
        glScissor(1, 1, size_ - 2, size_ - 2);
        glEnable(GL_SCISSOR_TEST);
        painter.PaintCasters(casters);
        glDisable(GL_SCISSOR_TEST);
    };
    // A texture must not be bound for sampling while it is drawn into.
    BindForSampling(0);
    glViewport(0, 0, size_, size_);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, so that lit surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 3);

    // Bound even when nothing is redrawn, because the copy below reads from it: only the draw
    // binding changes there.
    glBindFramebuffer(GL_FRAMEBUFFER, scenery_.framebuffer);
    if (Fingerprint now = FingerprintOf(passes, sunProjection); now != drawn_) {
        drawn_ = std::move(now);
        // Clears without the scissor, so the rim is cleared too.
        glClear(GL_DEPTH_BUFFER_BIT);
        paint(passes.staticCasters);
    }
    const bool moving = !passes.movingCasters.empty();
    if (moving) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole_.framebuffer);
        glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        paint(passes.movingCasters);
    }

    glDisable(GL_POLYGON_OFFSET_FILL);
    BindForSampling(moving ? whole_.depth : scenery_.depth);
}

}  // namespace kb::render
