/*
 * Places points into a shared mesh, turning positions and normals by the shape's frame and
 * stamping them with the current paint. Indices count through the whole mesh, so callers note
 * NextIndex before adding points and pass it on to JoinRings. Round shapes ask Segments for their
 * detail, which follows from their size in pixels.
 */
#include "art/mesh/Surface.h"

#include <algorithm>
#include <cmath>

namespace kb::art {
namespace {

constexpr float kPixelsOffTheCurve = 0.4f;
constexpr float kFewestSegments = 5;
constexpr float kMostSegments = 72;
constexpr float kBrightestWithShadow = 0.9f;

std::uint8_t Byte(float fraction) {
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f);
}

}  // namespace

Surface::Surface(Mesh& mesh, const Mat4& frame, float pixelsPerUnit, bool castsShadow, Paint paint)
    : mesh_(mesh), frame_(frame), castsShadow_(castsShadow) {
    const Vec3 x(frame[0]), y(frame[1]), z(frame[2]);
    mirrored_ = Dot(Cross(x, y), z) < 0;
    // The inverse transpose but for its size, which also exists for a shape that is pressed flat.
    normalFrame_ = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrored_ ? -1.0f : 1.0f);
    // The longest axis decides, so a stretched shape is fine enough along its largest side.
    pixelsPerUnit_ = pixelsPerUnit * std::max({Length(x), Length(y), Length(z)});
    SetPaint(paint);
}

void Surface::SetPaint(Paint paint) {
    painted_.color = {Byte(paint.color.r), Byte(paint.color.g), Byte(paint.color.b), Byte(paint.color.a)};
    painted_.gloss = Byte(paint.gloss);
    painted_.glow = Byte(paint.glow);
    painted_.tint = Byte(paint.takesTint);
    painted_.castsShadow = Byte(paint.color.a >= 1 && paint.glow <= kBrightestWithShadow);
}

int Surface::Segments(float radius, float degrees) const {
    // Solves for the gap between a chord and its arc, about radius * (pi / n)^2 / 2, to be 0.4
    // pixels. A radius of 20 pixels gives 15.7, so 16 pieces for a whole turn and 4 for a quarter.
    const float wholeTurn = kPi * std::sqrt(Pixels(std::abs(radius)) / (2 * kPixelsOffTheCurve));
    // At least 1, as callers divide by the result.
    return std::max(1, static_cast<int>(Clamp(wholeTurn, kFewestSegments, kMostSegments) * degrees / 360 + 0.5f));
}

int Surface::AddPoint(Vec3 position, Vec3 normal) {
    painted_.position = position;
    painted_.normal = normal;
    AddVertex(painted_);
    return NextIndex() - 1;
}

void Surface::AddVertex(Vertex vertex) {
    const Vec3 normal = normalFrame_ * vertex.normal;
    const float length = Length(normal);
    vertex.position = Vec3(frame_ * Vec4(vertex.position, 1));
    // A frame pressed flat can reduce a normal to nothing, and dividing by its length would spread
    // NaNs.
    vertex.normal = length > 0 ? normal / length : kUp;
    if (!castsShadow_) vertex.castsShadow = 0;
    mesh_.vertices.push_back(vertex);
}

void Surface::AddTriangle(int a, int b, int c) {
    const Vec3 corner = mesh_.vertices[a].position;
    const Vec3 area = Cross(mesh_.vertices[b].position - corner, mesh_.vertices[c].position - corner);
    // Measured after placing, so a shape scaled very small can lose triangles too.
    if (Dot(area, area) < 1e-14f) return;
    // Mirroring reverses the winding, and the swap restores the outward side.
    if (mirrored_) std::swap(b, c);
    for (const int index : {a, b, c}) mesh_.indices.push_back(index);
}

void Surface::JoinRings(int first, int pointsPerRing) {
    // Takes everything up to the end of the mesh as whole rings, so call it before adding other
    // points.
    for (int ring = first; ring + pointsPerRing < NextIndex(); ring += pointsPerRing) {
        for (int i = 0; i < pointsPerRing; ++i) {
            const int here = ring + i, next = ring + (i + 1) % pointsPerRing;
            AddTriangle(here, here + pointsPerRing, next);
            AddTriangle(next, here + pointsPerRing, next + pointsPerRing);
        }
    }
}

}  // namespace kb::art
