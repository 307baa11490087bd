#pragma once

#include <array>

#include "engine/render/Bounds.h"
#include "engine/render/Quality.h"

namespace kb {
class Camera;
class Scene;
}  // namespace kb

namespace kb::render {

// What the mesh shaders know about a frame, laid out as their uniform block is.
struct Lighting {
    static constexpr int kMostLamps = 4;

    Lighting(const Scene& scene, const Camera& camera);

    // Whether a point light shines on any of it.
    bool LampsReach(const Bounds& bounds) const;

    Mat4 viewProjection;
    Mat4 sunProjection;
    Vec4 eye;  // With w = 0, the direction towards an orthographic camera.
    Vec3 towardSun;
    float shadowLift = 0;  // How far off a surface its shadow is looked up, so that it does not shade itself.
    Vec3 sun;
    float shadowBlur = 0;  // A radius, as a share of the shadow map.
    Vec3 sky;
    float toneKnee = 0;  // Where the tone curve starts to bend.
    Vec3 ground;
    int lampCount = 0;
    std::array<Vec4, kMostLamps> lampPlaces;  // With the range in w.
    std::array<Vec4, kMostLamps> lampColors;

private:
    void SetDaylight();
    void ChooseLamps();
};

struct ShadowDetail {
    int mapSize;
    int taps;
    float blurTexels;
};

constexpr ShadowDetail ShadowDetailOf(Quality level) {
    if (level == Quality::High) return {.mapSize = 2048, .taps = 10, .blurTexels = 4.5f};
    return {.mapSize = 1024, .taps = level == Quality::Medium ? 1 : 0, .blurTexels = 0.6f};
}

}  // namespace kb::render
