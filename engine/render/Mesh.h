#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace kb {

// There are no textures: a model's whole look is in its vertices. The bytes stand for 0 to 1.
struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // Gamma-encoded, and alpha.
    std::uint8_t gloss = 255;                               // Highlight and rim; floors have none.
    std::uint8_t glow = 0;                                  // How far it shines by itself instead of being lit.
    std::uint8_t tint = 255;                                // How far the material's colour multiplies it.
    std::uint8_t castsShadow = 255;                         // All or nothing.
};

// Triangles (a, b, c) whose front is the side that Cross(b - a, c - a) points to; backs are not drawn.
// Those with an alpha below 1 are drawn after everything solid, in the order in which they stand here.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// A finished mesh never changes, so any number of renderers, colliders and scenes can share it.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace kb
