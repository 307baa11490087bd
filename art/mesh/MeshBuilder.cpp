/*
 * Copies of a builder share one mesh through a pointer and differ only in frame, detail and
 * shadow. Begin combines these with a paint and a pose into a Surface that writes to that mesh.
 */
#include "art/mesh/MeshBuilder.h"

#include <utility>

#include "art/mesh/Surface.h"
#include "engine/scene/Scene.h"

namespace kb::art {

MeshBuilder::MeshBuilder(float pixelsPerUnit) : mesh_(std::make_shared<Mesh>()), pixelsPerUnit_(pixelsPerUnit) {}

MeshBuilder MeshBuilder::At(const Pose& pose) const {
    MeshBuilder group = *this;
    // The existing frame goes on the left, so groups nest: At 1.5 up, then At 1 up, lands 2.5 up.
    group.frame_ = frame_ * pose.Matrix();
    return group;
}

MeshBuilder MeshBuilder::WithDetail(float pixelsPerUnit) const {
    MeshBuilder group = *this;
    group.pixelsPerUnit_ = pixelsPerUnit;
    return group;
}

MeshBuilder MeshBuilder::WithoutShadow() const {
    MeshBuilder group = *this;
    group.castsShadow_ = false;
    return group;
}

void MeshBuilder::Add(const Mesh& mesh, const Pose& pose) const {
    Surface surface = Begin(colors::kWhite, pose);
    // Read before any vertex is added, to shift the incoming indices: after 24 existing vertices,
    // triangle 0, 1, 2 becomes 24, 25, 26.
    const int first = surface.NextIndex();
    for (const Vertex& vertex : mesh.vertices) surface.AddVertex(vertex);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        surface.AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    }
}

int MeshBuilder::TriangleCount() const {
    return mesh_->TriangleCount();
}

MeshPtr MeshBuilder::Build() const {
    // Empties the shared mesh in place, so copies and groups of this builder start afresh too.
    return std::make_shared<const Mesh>(std::exchange(*mesh_, {}));
}

Surface MeshBuilder::Begin(Paint paint, const Pose& pose) const {
    return {*mesh_, frame_ * pose.Matrix(), pixelsPerUnit_, castsShadow_, paint};
}

Object& AddModel(Object& parent, std::string name, MeshPtr mesh, const Pose& pose) {
    Object& model = parent.AddChild(std::move(name), pose);
    model.Add<MeshRenderer>({.mesh = std::move(mesh)});
    return model;
}

Object& AddScenery(Scene& scene, std::string name, MeshPtr mesh) {
    Object& scenery = scene.Add(std::move(name));
    scenery.Add<MeshRenderer>({.mesh = std::move(mesh), .isStatic = true});
    return scenery;
}

}  // namespace kb::art
