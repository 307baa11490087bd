#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/ModelCache.h"

namespace kb {
class MeshRenderer;
class ParticleSystem;
}  // namespace kb

namespace kb::render {

Vec3 ToLinear(Color color);

// Where one part stands and how it is tinted.
struct Placement {
    Mat4 matrix;
    Color color;
    float glow = 0;
};

// One appearance of a model: a renderer, a group of them, or a particle.
struct Item {
    const Model* model = nullptr;
    int firstPlacement = 0;  // There is one for each part.
    Bounds bounds;
    bool isStatic = false;
    bool faded = false;  // By its material, so that even its solid triangles show through.
    bool castsShadow = false;
};

// Every mesh that one frame could show, in view or not.
class DrawList {
public:
    DrawList(ModelCache& models, Quat cameraRotation);

    const std::vector<Item>& Items() const { return items_; }
    const Placement& PlacementOf(const Item& item, int part = 0) const {
        return placements_[item.firstPlacement + part];
    }

private:
    void AddRenderers();
    void AddTogether(const std::vector<const MeshRenderer*>& renderers);
    void AddParticles(const ParticleSystem& system, Quat cameraRotation);
    // Takes the latest placements as its own.
    void AddItem(const Model& model, bool isStatic);

    ModelCache& models_;
    std::vector<Item> items_;
    std::vector<Placement> placements_;
};

}  // namespace kb::render
