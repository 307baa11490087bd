#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace kb::render {

struct UnlitVertex {
    Vec3 position;
    Color color;
};

// Three vertices to a triangle, which is seen from both sides.
using UnlitTriangles = std::vector<UnlitVertex>;

// Fills the band between the edges (a0, a1) and (b0, b1).
inline void AddQuad(UnlitTriangles& triangles, UnlitVertex a0, UnlitVertex a1, UnlitVertex b0, UnlitVertex b1) {
    triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
}

// Draws what is made anew in every frame, in its plain colours: the sky, trails and blob shadows.
class UnlitPainter {
public:
    explicit UnlitPainter(DrawStats& stats);

    void Paint(const UnlitTriangles& triangles, const Mat4& toClipSpace);

private:
    DrawStats& stats_;
    std::optional<gl::Program> program_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
};

}  // namespace kb::render
