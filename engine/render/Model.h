#pragma once

#include <array>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace kb::render {

struct Part {
    std::weak_ptr<const Mesh> mesh;
    bool mirrored = false;  // Its triangles are turned over, to face outwards again.
    bool castsShadow = true;

    bool operator<(const Part& other) const;
};

struct IndexRange {
    int begin = 0;
    int end = 0;

    int Count() const { return end - begin; }
};

// One or more meshes in the driver's buffers. Each vertex knows its part, so one call draws them all, each in its
// place.
class Model {
public:
    static constexpr std::size_t kMostParts = 256;

    explicit Model(const std::vector<Part>& parts);

    void Bind() const { glBindVertexArray(layout_); }
    int PartCount() const { return static_cast<int>(partBounds_.size()); }
    const Bounds& PartBounds(int part) const { return partBounds_[part]; }
    // The first part's larger triangles that face up: what a blob shadow can lie on.
    const std::vector<std::array<Vec3, 3>>& Floors() const { return floors_; }

    // Whether any translucent triangle is glossy.
    bool HasGlass() const { return hasGlass_; }
    // Never the same for two models, unlike their addresses.
    int Serial() const { return serial_; }

    IndexRange Glossy() const { return Runs(GlossyShadowless, GlossyCaster); }
    IndexRange Matte() const { return Runs(MatteCaster, MatteShadowless); }
    IndexRange Casters() const { return Runs(GlossyCaster, MatteCaster); }
    IndexRange Solid() const { return Runs(GlossyShadowless, MatteShadowless); }
    IndexRange Translucent() const { return Runs(SeeThrough, SeeThrough); }
    IndexRange Whole() const { return Runs(GlossyShadowless, SeeThrough); }

private:
    // The triangles are sorted into runs, in an order that gives every pass a single range.
    enum Run { GlossyShadowless, GlossyCaster, MatteCaster, MatteShadowless, SeeThrough, RunCount };
    struct Geometry;

    static Run RunOf(const std::array<const Vertex*, 3>& corners, bool castsShadow);
    IndexRange Runs(Run first, Run last) const { return {runStarts_[first], runStarts_[last + 1]}; }
    void AddPart(const Part& part, Geometry& geometry);
    void Upload(Geometry& geometry);

    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    std::array<int, RunCount + 1> runStarts_{};
    std::vector<Bounds> partBounds_;
    std::vector<std::array<Vec3, 3>> floors_;
    bool hasGlass_ = false;
    static inline int made_ = 0;
    int serial_ = ++made_;
};

}  // namespace kb::render
