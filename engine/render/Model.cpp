/*
 * Merges parts into one vertex buffer and one index buffer, so that a whole group can be drawn at
 * once. The constructor passes a temporary Geometry through AddPart for each part, which packs
 * vertices, sorts triangles into runs and gathers bounds and floors. Upload then joins the runs in
 * enum order and records where each starts, which is what the range getters rely on. A part's
 * number is its position in the list, and it is stored in each of its vertices.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace kb::render {
namespace {

constexpr float kSmallestFloor = 0.05f;  // In square units.

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint16_t, 4> color;  // Linear.
    std::array<std::uint8_t, 4> traits;  // Gloss, glow, tint and part.
};

using Triangle = std::array<std::uint32_t, 3>;

// Colours become linear with a gamma of 2.2, in 16 bits because 8 would lose the dark tones: an
// input of 10 becomes 53 of 65535, but would round to 0 of 255. Alpha is only widened, and 255 *
// 257 is exactly 65535. The part has to fit in a byte, hence kMostParts.
PackedVertex Pack(const Vertex& vertex, int part) {
    static const auto kLinear = [] {
        std::array<std::uint16_t, 256> table{};
        for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint16_t>(65535 * std::pow(i / 255.0, 2.2) + 0.5);
        return table;
    }();
    const auto [r, g, b, a] = vertex.color;
    return {vertex.position,
            vertex.normal,
            {kLinear[r], kLinear[g], kLinear[b], static_cast<std::uint16_t>(a * 257)},
            {vertex.gloss, vertex.glow, vertex.tint, static_cast<std::uint8_t>(part)}};
}

// Half the cross product is as long as the triangle's area and points along its normal. The second
// test therefore accepts slopes up to about 18 degrees, and the sign of y rules out triangles that
// face down. A level one with legs of 1 has 0.5 and passes; with legs of 0.3 it has 0.045 and is
// too small.
bool IsFloor(const std::array<Vec3, 3>& corners) {
    const Vec3 area = Cross(corners[1] - corners[0], corners[2] - corners[0]) / 2.0f;
    return area.y > kSmallestFloor && area.y > 0.95f * Length(area);
}

}  // namespace

// Parts are map keys, so their order must not change when a mesh dies. owner_before compares
// ownership, which outlasts the mesh, where comparing locked pointers would not.
bool Part::operator<(const Part& other) const {
    if (mesh.owner_before(other.mesh)) return true;
    if (other.mesh.owner_before(mesh)) return false;
    return std::tie(mirrored, castsShadow) < std::tie(other.mirrored, other.castsShadow);
}

struct Model::Geometry {
    std::vector<PackedVertex> vertices;
    std::array<std::vector<Triangle>, RunCount> runs;
};

Model::Model(const std::vector<Part>& parts) {
    Geometry geometry;
    for (const Part& part : parts) AddPart(part, geometry);
    Upload(geometry);
}

// One translucent corner makes the whole triangle see-through, whatever its gloss or shadow. One
// glossy corner makes it glossy, but it casts a shadow only if the part and all three corners do.
Model::Run Model::RunOf(const std::array<const Vertex*, 3>& corners, bool castsShadow) {
    bool glossy = false;
    for (const Vertex* corner : corners) {
        if (corner->color[3] < 255) return SeeThrough;
        glossy = glossy || corner->gloss > 0;
        castsShadow = castsShadow && corner->castsShadow;
    }
    if (glossy) return castsShadow ? GlossyCaster : GlossyShadowless;
    return castsShadow ? MatteCaster : MatteShadowless;
}

// The mesh must still be alive here. Until the bounds are added at the end, PartCount() is this
// part's own number and an empty partBounds_ means the first part, so that push has to stay last.
void Model::AddPart(const Part& part, Geometry& geometry) {
    const MeshPtr mesh = part.mesh.lock();
    const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
    Bounds bounds;
    for (const Vertex& vertex : mesh->vertices) {
        geometry.vertices.push_back(Pack(vertex, PartCount()));
        bounds.Include({vertex.position, vertex.position});
    }
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        Triangle triangle{mesh->indices[i], mesh->indices[i + 1], mesh->indices[i + 2]};
        const std::array corners{&mesh->vertices[triangle[0]], &mesh->vertices[triangle[1]],
                                 &mesh->vertices[triangle[2]]};
        const std::array positions{corners[0]->position, corners[1]->position, corners[2]->position};
        if (partBounds_.empty() && IsFloor(positions)) floors_.push_back(positions);
        if (part.mirrored) std::swap(triangle[1], triangle[2]);
        for (std::uint32_t& index : triangle) index += base;
        const Run run = RunOf(corners, part.castsShadow);
        geometry.runs[run].push_back(triangle);
        hasGlass_ = hasGlass_ || (run == SeeThrough && corners[0]->gloss > 0);
    }
    partBounds_.push_back(bounds);
}

void Model::Upload(Geometry& geometry) {
    std::vector<Triangle> triangles;
    // See-through triangles keep their order, since blending depends on it. Each run's end is the
    // next one's start, counted in indices: runs of 10 and 4 triangles give starts of 0, 30 and
    // 42.
    for (int run = 0; run < RunCount; ++run) {
        // Things are built from the ground up, so backwards the covered pixels fail the depth test before shading.
        if (run != SeeThrough) std::reverse(geometry.runs[run].begin(), geometry.runs[run].end());
        triangles.insert(triangles.end(), geometry.runs[run].begin(), geometry.runs[run].end());
        runStarts_[run + 1] = static_cast<int>(triangles.size() * 3);
    }
    // The vertex array records the index buffer and attributes set while it is bound, so it is
    // bound before the fills and released after them.
    Bind();
    gl::Fill(GL_ARRAY_BUFFER, vertices_, geometry.vertices, GL_STATIC_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, triangles, GL_STATIC_DRAW);
    gl::SetAttribute<PackedVertex>(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    gl::SetAttribute<PackedVertex>(1, 3, GL_FLOAT, offsetof(PackedVertex, normal));
    gl::SetAttribute<PackedVertex>(2, 4, GL_UNSIGNED_SHORT, offsetof(PackedVertex, color));
    gl::SetAttribute<PackedVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, traits));
    glBindVertexArray(0);
}

}  // namespace kb::render
