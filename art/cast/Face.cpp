/*
 * Draws the eyes and open mouths of the cast and picks which face shows. Each face is a part of
 * its own, so a change of expression only switches parts on and off. The eye and mouth functions
 * draw around the origin of the builder they get, which OnSkull can place on a head.
 */
#include "art/cast/Face.h"

#include "art/Palette.h"
#include "art/mesh/Assembler.h"

namespace kb::art {
namespace {

constexpr Paint kPupil{kInk, 0.4f};

void ShapeOpenEye(const MeshBuilder& eye) {
    eye.Finer(2.5f).Ellipsoid({0.088f, 0.122f, 0.05f}, kPupil, {{0, 0, 0.01f}});
    eye.Ellipsoid({0.034f, 0.038f, 0.02f}, Glowing(kWhite), {{0.025f, 0.048f, 0.05f}});
    eye.Sphere(0.015f, Glowing(kWhite), {{-0.03f, -0.045f, 0.05f}});
}

// It rises towards the nose by `slant`.
void ShapeBrow(const MeshBuilder& eye, float side, float slant) {
    // The end nearer the nose is the one at -side. A slant of -0.045 puts it at 0.085 and the
    // outer end at 0.175, which makes a frown.
    eye.Capsule({-side * 0.09f, 0.13f + slant, 0.04f}, {side * 0.1f, 0.13f - slant, 0.025f}, 0.028f, kPupil);
}

}  // namespace

void SetFace(Object& model, Face face) {
    for (size_t i = 0; i < kFaceParts.size(); ++i) {
        if (const Ref<Object> part = model.FindChild(kFaceParts[i])) part->SetActive(static_cast<Face>(i) == face);
    }
}

bool IsMouthOpen(Face face) {
    return face == Face::Eager || face == Face::Joy || face == Face::Out;
}

void ShapeEye(const MeshBuilder& eye, Face face, float side) {
    switch (face) {
        case Face::Calm:
        case Face::Eager: return ShapeOpenEye(eye);
        case Face::Blink:
            return eye.Chain({{-0.085f, 0, 0.03f}, {0, -0.03f, 0.04f}, {0.085f, 0, 0.03f}}, 0.026f, kPupil);
        case Face::Joy: return eye.Torus(0.085f, 0.03f, kPupil, {{0, -0.03f, 0.03f}, {-90, 0, 0}}, 180);
        case Face::Fierce:
            ShapeOpenEye(eye.At({.position = {0, -0.02f, 0}, .scale = {1, 0.85f, 1}}));
            return ShapeBrow(eye.At({{0, -0.04f, 0.01f}}), side, -0.045f);
        case Face::Sad:
            ShapeOpenEye(eye.At({.position = {0, -0.03f, 0}, .scale = {1, 0.8f, 1}}));
            eye.Ellipsoid({0.045f, 0.07f, 0.04f}, Paint(kGlass, 1, 0.4f), {{side * 0.08f, -0.15f, 0.04f}});
            return ShapeBrow(eye, side, 0.04f);
        case Face::Out:
            for (const float rise : kSides) {
                eye.Capsule({-0.075f, rise * 0.075f, 0.035f}, {0.075f, -rise * 0.075f, 0.035f}, 0.028f, kPupil);
            }
    }
}

void ShapeOpenMouth(const MeshBuilder& mouth, Vec2 radii) {
    mouth.Ellipsoid({radii, 0.05f}, Matte(kMouth));
    // Reaches 0.02 + 0.04 = 0.06 forward against the mouth's 0.05, so that the tongue shows in
    // front.
    mouth.Ellipsoid({radii * Vec2(0.65f, 0.5f), 0.04f}, Matte(kTongue), {{0, -radii.y * 0.42f, 0.02f}});
}

Pose OnSkull(Vec3 radii, float degreesRight, float degreesUp, float scale) {
    const Vec3 euler{-degreesUp, degreesRight, 0};
    // The direction is turned first and then stretched by the radii, so the angles are those on a
    // unit sphere: 45 degrees right with radii of 0.69 in x and 0.56 in z gives x 0.49 and z 0.40,
    // about 51 degrees as seen from the centre.
    return {FromEuler(euler) * kForward * radii, euler, Vec3(scale)};
}

}  // namespace kb::art
