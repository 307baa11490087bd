#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace kb {

using Path2D = std::vector<Vec2>;

struct Polygon2D {
    // In its object's x-y plane, convex and anticlockwise. The first is the outline, a second is a hole in it.
    std::vector<Path2D> paths;
};

// A flat outline to make a mesh collider from. Nothing collides with it as it is.
class PolygonCollider2D : public ComponentWith<Polygon2D> {
public:
    Path2D WorldPath(int index) const;
    // Laid on the ground, facing up: the world's y becomes z. The hole may reach over the outline.
    MeshPtr CreateMesh() const;
};

}  // namespace kb
