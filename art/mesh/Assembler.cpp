/*
 * Builds a model as a group object with part objects below it. Part meshes come from one cache
 * shared by all assemblers, while the pose and material belong to each model.
 */
#include "art/mesh/Assembler.h"

#include <map>
#include <tuple>

namespace kb::art {
namespace {

float PixelsPerUnit(Detail detail) {
    switch (detail) {
        case Detail::CloseUp: return 260;
        case Detail::Crowd: return 20;
        default: return 42;
    }
}

}  // namespace

Object& Assembler::AddGroup(Object& parent, std::string name) const {
    Object& group = parent.AddChild(std::move(name), options_.pose);
    group.Add<MeshGroup>();
    return group;
}

Object& Assembler::AddPart(Object& parent, const std::string& name, const Pose& pose, const Shape& shape) const {
    static std::map<std::tuple<std::string, std::string, Detail>, MeshPtr> meshes;
    // A new key yields a null pointer, which the block below fills through this reference. For a
    // known key `shape` is never called, even if it differs.
    MeshPtr& mesh = meshes[{kind_, name, options_.detail}];
    if (!mesh) {
        const MeshBuilder builder(PixelsPerUnit(options_.detail));
        shape(builder);
        mesh = builder.Build();
    }
    Object& part = parent.AddChild(name, pose);
    part.Add<MeshRenderer>({.mesh = mesh, .material = options_.material});
    return part;
}

}  // namespace kb::art
