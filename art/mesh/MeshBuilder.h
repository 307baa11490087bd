#pragma once

#include <memory>
#include <vector>

#include "art/mesh/Outline.h"
#include "engine/base/Color.h"
#include "engine/render/MeshRenderer.h"

namespace kb::art {

class Surface;

// How a shape is coloured. A plain colour is glossy paint.
struct Paint {
    constexpr Paint(Color paintColor, float paintGloss = 1, float paintGlow = 0)
        : color(paintColor), gloss(paintGloss), glow(paintGlow) {}

    // Keeps its colour whatever the material's is: the eyes of a model that is recoloured.
    constexpr Paint Untinted() const {
        Paint paint = *this;
        paint.takesTint = false;
        return paint;
    }

    Color color;  // An alpha below 1 shows through, and casts no shadow.
    float gloss;
    float glow;  // Above 0.9 it casts no shadow.
    bool takesTint = true;
};

constexpr Paint Matte(Color color) {
    return {color, 0};
}
constexpr Paint Glowing(Color color, float glow = 1) {
    return {color, 0, glow};
}

// Gathers coloured shapes into one mesh. A shape is centred on its pose, and a round one stands on its y axis.
// Copies, and the groups that At returns, all add to the same mesh:
//
//     MeshBuilder tree;
//     tree.Cylinder(0.2f, 1, kBark, {{0, 0.5f, 0}});
//     tree.At({{0, 1.5f, 0}}).Sphere(0.8f, kLeaves);
//     AddModel(parent, "Tree", tree.Build());
class MeshBuilder {
public:
    // `pixelsPerUnit` is how large the model will be seen on a 720-line screen. Curves get as many segments as that
    // needs, so a pebble costs a few triangles and a close-up stays round.
    explicit MeshBuilder(float pixelsPerUnit = 30);

    // A group whose shapes are placed relative to the pose. A negative scale mirrors them.
    MeshBuilder At(const Pose& pose) const;
    MeshBuilder WithDetail(float pixelsPerUnit) const;
    MeshBuilder Finer(float factor) const { return WithDetail(pixelsPerUnit_ * factor); }
    MeshBuilder WithoutShadow() const;
    float Detail() const { return pixelsPerUnit_; }

    void Box(Vec3 size, float bevel, Paint paint, const Pose& pose = {}) const;
    void Sphere(float radius, Paint paint, const Pose& pose = {}) const;
    void Ellipsoid(Vec3 radii, Paint paint, const Pose& pose = {}) const;
    // A raised patch of another colour on an ellipsoid, reaching `spread` degrees around `direction`. Unlike the seam
    // of two ellipsoids, its edge stays clean at low detail.
    void Cap(Vec3 radii, Vec3 direction, float spread, Paint paint, const Pose& pose = {}) const;
    void Capsule(Vec3 from, Vec3 to, float radius, Paint paint) const;
    // A bent tube with round ends.
    void Chain(const std::vector<Vec3>& points, float radius, Paint paint) const;
    void Cone(float bottomRadius, float topRadius, float height, float bevel, Paint paint, const Pose& pose = {}) const;
    // With a bevel to suit its size; Cone takes any other.
    void Cylinder(float radius, float height, Paint paint, const Pose& pose = {}) const;
    // A ring lying flat. An arc runs from +x towards +z, and has round ends.
    void Torus(float radius, float thickness, Paint paint, const Pose& pose = {}, float arc = 360) const;
    // Turns a profile of (radius, y) points, listed from the bottom up, about the y axis.
    void Lathe(const std::vector<Vec2>& profile, Paint paint, const Pose& pose = {}) const;
    // An open cone standing on the pose, whose thick hem hangs in lobes: snow on a bough, lava on a peak.
    void Drape(float hemRadius, float topRadius, float height, Paint paint, const Pose& pose = {}) const;
    // An outline in x and y, made thick along z. The bevel grows outwards from the outline.
    void Extrude(const Outline& outline, float depth, float bevel, Paint paint, const Pose& pose = {},
                 const std::vector<Outline>& holes = {}) const;
    // An outline in x and z, hanging down from the pose, which is on its top face.
    void Slab(const Outline& outline, float height, float bevel, Paint paint, const Pose& pose = {},
              const std::vector<Outline>& holes = {}) const;

    // Markings: flat, in x and z, facing up, without a shadow.
    void Patch(const Outline& outline, Paint paint, const Pose& pose = {},
               const std::vector<Outline>& holes = {}) const;
    void Disc(float radius, Paint paint, const Pose& pose = {}) const;
    void Ring(float innerRadius, float outerRadius, Paint paint, const Pose& pose = {}) const;
    void Tile(Vec2 size, Paint paint, const Pose& pose = {}) const;
    // A smooth stripe through the points.
    void Ribbon(const std::vector<Vec2>& points, float width, Paint paint, const Pose& pose = {}) const;
    // A disc that blends from one paint at its centre to another at its rim: glows, nebulae, soft shadows.
    void Halo(float radius, Paint centre, Paint rim, const Pose& pose = {}) const;

    // A finished mesh, as it is.
    void Add(const Mesh& mesh, const Pose& pose = {}) const;

    int TriangleCount() const;
    // Takes the mesh out, and leaves the builder empty.
    MeshPtr Build() const;

private:
    Surface Begin(Paint paint, const Pose& pose) const;

    std::shared_ptr<Mesh> mesh_;
    Mat4 frame_{1};
    float pixelsPerUnit_;
    bool castsShadow_ = true;
};

// A child that draws the mesh.
Object& AddModel(Object& parent, std::string name, MeshPtr mesh, const Pose& pose = {});
// A root object that draws scenery which never moves.
Object& AddScenery(Scene& scene, std::string name, MeshPtr mesh);

}  // namespace kb::art
