#pragma once

#include <vector>

#include "engine/render/MeshPainter.h"

namespace kb::render {

// The scene's depth as the sun sees it. The scenery's is kept, and each frame starts from a copy of that.
class ShadowMap {
public:
    explicit ShadowMap(int size) : size_(size), scenery_(size), whole_(size) {}

    int Size() const { return size_; }
    // Leaves the result where the mesh shaders look for it, and another framebuffer and viewport current.
    void Update(const Passes& passes, const Mat4& sunProjection, MeshPainter& painter);

private:
    struct Layer {
        explicit Layer(int size);

        gl::Texture depth;
        gl::Framebuffer framebuffer;
    };

    // All that the scenery's shadow depends on.
    struct Fingerprint {
        Mat4 sunProjection{0};
        std::vector<int> models;
        std::vector<std::array<Vec4, 3>> poses;

        bool operator==(const Fingerprint&) const = default;
    };

    static Fingerprint FingerprintOf(const Passes& passes, const Mat4& sunProjection);

    int size_;
    Layer scenery_;
    Layer whole_;
    Fingerprint drawn_;
};

}  // namespace kb::render
