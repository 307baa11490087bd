/*
 * Shapes a crate as a plain core with battens over it, and can add it to a scene as a single part.
 */
#include "art/props/Crate.h"

namespace kb::art {

void ShapeCrate(const MeshBuilder& mesh) {
    constexpr Color kBatten = Hex(0xEDB066);
    const MeshBuilder crate = mesh.At({{0, 0.6f, 0}});
    crate.Box(Vec3(1.04f), 0, Matte(Hex(0xC27F40)));
    crate.Box({1.3f, 0.1f, 0.18f}, 0.04f, kBatten, {{0, 0.53f, 0}, {0, 45, 0}});
    // Each quarter turn adds one corner post, two rails and a brace, so four turns close the
    // frame. Depths differ on purpose of layering: the core's face is at 0.52, the brace's at
    // 0.58, the rails' at 0.595 and the posts' at 0.6, so no two share a plane.
    for (const float heading : {0, 90, 180, 270}) {
        const MeshBuilder wall = crate.At({.euler = {0, heading, 0}});
        wall.Box({0.2f, 1.2f, 0.2f}, 0.05f, kBatten, {{0.5f, 0, 0.5f}});
        for (const float y : {-0.5f, 0.5f}) wall.Box({1.18f, 0.19f, 0.19f}, 0.05f, kBatten, {{0, y, 0.5f}});
        wall.Box({1.3f, 0.18f, 0.1f}, 0.04f, kBatten, {{0, 0, 0.53f}, {0, 0, -45}});
    }
}

Object& AddCrate(Object& parent, const ModelOptions& options) {
    return Assembler("Crate", options).AddPart(parent, "Crate", options.pose, ShapeCrate);
}

}  // namespace kb::art
