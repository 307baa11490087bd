#include "art/mesh/Assembler.h"

#include <map>
#include <tuple>

namespace kb::art {

Object& Assembler::AddGroup(Object& parent, std::string name) const {
    Object& group = parent.AddChild(std::move(name), options_.pose);
    group.Add<MeshGroup>();
    return group;
}

Object& Assembler::AddPart(Object& parent, const std::string& name, const Pose& pose, const Shape& shape) const {
    static std::map<std::tuple<std::string, std::string, Detail>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{kind_, name, options_.detail}];
    if (!mesh) {
        const MeshBuilder builder(options_.detail == Detail::Game ? 42 : 260);
        shape(builder);
        mesh = builder.Build();
    }
    Object& part = parent.AddChild(name, pose);
    part.Add<MeshRenderer>({.mesh = mesh, .material = options_.material});
    return part;
}

}  // namespace kb::art
