/*
 * Uploads a list of coloured triangles and draws it with one call, counting it in the shared
 * statistics. The vertex layout is set up once, while the buffer is refilled by each Paint.
 */
#include "engine/render/UnlitPainter.h"

namespace kb::render {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uToClipSpace;
out vec4 vColor;

void main() {
    gl_Position = uToClipSpace * vec4(aPosition, 1.0);
    vColor = aColor;
}
)";

constexpr const char* kFragment = R"(
in vec4 vColor;
out vec4 fragment;

void main() {
    fragment = vColor;
}
)";

}  // namespace

UnlitPainter::UnlitPainter(DrawStats& stats) : stats_(stats) {
    glBindVertexArray(layout_);
    // The layout remembers the buffer that is bound when an attribute is set, so this must come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::SetAttribute<UnlitVertex>(0, 3, GL_FLOAT, offsetof(UnlitVertex, position));
    gl::SetAttribute<UnlitVertex>(1, 4, GL_FLOAT, offsetof(UnlitVertex, color));
    glBindVertexArray(0);
}

void UnlitPainter::Paint(const UnlitTriangles& triangles, const Mat4& toClipSpace) {
    if (triangles.empty()) return;
    // Built at the first list that is not empty, and kept.
    if (!program_) program_.emplace(kVertex, kFragment);
    program_->Use();
    glUniformMatrix4fv(program_->Uniform("uToClipSpace"), 1, GL_FALSE, &toClipSpace[0][0]);
    glBindVertexArray(layout_);
    gl::Fill(GL_ARRAY_BUFFER, vertices_, triangles, GL_STREAM_DRAW);
    const int count = static_cast<int>(triangles.size());
    // Shows both sides of each triangle. Culling is switched on again because the mesh passes rely
    // on it.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
}

}  // namespace kb::render
