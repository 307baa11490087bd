#pragma once

#include <map>

#include "engine/render/Lighting.h"
#include "engine/render/MeshShader.h"
#include "engine/render/Passes.h"
#include "engine/render/Renderer.h"

namespace kb::render {

// Turns passes into draw calls, with the depth, blending and culling state that is current.
class MeshPainter {
public:
    explicit MeshPainter(DrawStats& stats) : stats_(stats) {}

    // Hands a frame's data to the driver.
    void Load(const Lighting& lighting, std::vector<PackedPlacement> placements);

    void PaintCasters(const Pass& pass);
    void PaintSolid(const Pass& pass, const Lighting& lighting);
    void PaintTranslucent(const Pass& pass, const Lighting& lighting);

private:
    void PaintDepth(const Batch& batch, ShaderVariant variant);
    void Paint(const Batch& batch, IndexRange range, ShaderVariant variant);

    DrawStats& stats_;
    std::map<ShaderVariant, MeshShader> shaders_;  // Each is compiled when it is first needed.
    gl::Buffer lighting_;
    gl::Texture placements_;
};

}  // namespace kb::render
