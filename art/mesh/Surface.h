#pragma once

#include "art/mesh/MeshBuilder.h"

namespace kb::art {

// Writes one shape into a mesh: takes points in the shape's own space, and places and paints them.
class Surface {
public:
    Surface(Mesh& mesh, const Mat4& frame, float pixelsPerUnit, bool castsShadow, Paint paint);

    // For the points that follow.
    void SetPaint(Paint paint);

    // How many pixels a length covers.
    float Pixels(float length) const { return length * pixelsPerUnit_; }
    // How many straight pieces an arc needs to look round.
    int Segments(float radius, float degrees = 360) const;

    int NextIndex() const { return static_cast<int>(mesh_.vertices.size()); }
    int AddPoint(Vec3 position, Vec3 normal);
    void AddVertex(Vertex vertex);
    // One without an area is left out, so shapes may pinch to a point or repeat one for a sharp edge.
    void AddTriangle(int a, int b, int c);
    // Joins the points from `first` on as closed rings. Rings that run from +x towards +z and climb face outwards.
    void JoinRings(int first, int pointsPerRing);

private:
    Mesh& mesh_;
    Mat4 frame_;
    glm::mat3 normalFrame_;
    float pixelsPerUnit_;
    bool mirrored_;
    bool castsShadow_;
    Vertex painted_;
};

}  // namespace kb::art
