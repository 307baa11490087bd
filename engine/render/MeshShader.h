#pragma once

#include <compare>

#include "engine/render/Gl.h"

namespace kb::render {

// The shaders have no branches: each combination is a program of its own.
struct ShaderVariant {
    bool depthOnly = false;  // As the sun sees it.
    bool gloss = false;
    bool lamps = false;
    int shadowTaps = 0;

    auto operator<=>(const ShaderVariant&) const = default;
};

// Reads the frame's Lighting from a uniform block, and its placements and shadows from two textures.
class MeshShader {
public:
    static constexpr int kLightingBinding = 1;
    static constexpr int kPlacementUnit = 4;
    static constexpr int kShadowUnit = 5;
    static constexpr int kRowBits = 7;
    static constexpr int kPlacementsPerRow = 1 << kRowBits;

    explicit MeshShader(ShaderVariant variant);

    void Use(int firstPlacement, int partCount) const;

private:
    gl::Program program_;
    GLint batch_;
};

}  // namespace kb::render
