#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace kb {

// What can change about a mesh's look during play. Renderers may share one.
struct Material {
    std::string name;
    Color color;     // Multiplies the vertices that take a tint. Its alpha fades the whole mesh.
    float glow = 0;  // Added to the vertices' own.
};
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

struct MeshRendererSettings {
    MeshPtr mesh;
    MaterialPtr material = MakeMaterial();
    bool castsShadow = true;
    // Scenery that seldom moves or changes: its shadow is drawn once, and again only after a change.
    bool isStatic = false;
};

// Draws a mesh at its object. Renderers that share a mesh are drawn together.
class MeshRenderer : public ComponentWith<MeshRendererSettings> {
protected:
    void OnEnable() override { LiveList<MeshRenderer>::Join(*this); }
    void OnDisable() override { LiveList<MeshRenderer>::Leave(*this); }
};

// Marks a model made of rigid parts, such as a character: the solid meshes on and below its object are drawn in one
// call, however the parts move, hide or change colour.
class MeshGroup : public Component {};

}  // namespace kb
