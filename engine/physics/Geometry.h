#pragma once

#include "engine/render/Mesh.h"

namespace kb::physics {

// A collider's form in units of the world, along its object's axes.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 size = kZero;  // Half of its extent; for a mesh, the scale.
    Vec3 centre = kZero;
    MeshPtr mesh;

    bool operator==(const Geometry&) const = default;
};

}  // namespace kb::physics
