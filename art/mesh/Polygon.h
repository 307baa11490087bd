#pragma once

#include <array>
#include <vector>

#include "art/mesh/Outline.h"

namespace kb::art {

// An outline with holes, made ready for meshing.
class Polygon {
public:
    Polygon(const Outline& outline, const std::vector<Outline>& holes);

    // The outline and then the holes, without repeated points, each running with the solid on its left.
    const std::vector<Outline>& Loops() const { return loops_; }

    struct Triangulation {
        std::vector<Vec2> points;
        std::vector<std::array<int, 3>> triangles;  // Anticlockwise.
    };
    Triangulation Triangulate() const;

private:
    std::vector<Outline> loops_;
};

// Positive when `b` points to the left of `a`.
inline float Wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace kb::art
