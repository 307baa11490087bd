/*
 * Builds the whale's animated model and the shadow, waves and splash that go with it. The model is
 * a small tree, with the tail under the body, and its clips find the parts by the names \"Body\"
 * and \"Tail\". One bool, \"Jump\", switches between swimming and leaping. The shadow and effects
 * are separate children of the object passed in, so they don't take part in the body's roll.
 */
#include "games/tap/ReriDizi/WhaleModel.h"

#include "art/Palette.h"
#include "art/cast/Face.h"
#include "art/effects/Bursts.h"
#include "art/effects/ParticleMeshes.h"
#include "art/mesh/Spline.h"
#include "art/scenery/Layout.h"

namespace kb::ReriDizi {

using namespace art;

namespace {

constexpr Color kSkin = Hex(0x6C68DC);
constexpr Color kFins = Hex(0x5850C4);
constexpr Color kFreckles = Hex(0xA5A6F5);
// The model is a quarter of its size in the scene.
constexpr float kScale = 4;

// Works in the body's frame. Multiplying x, yaw and roll by side mirrors each eye and cheek from
// one set of numbers.
void ShapeFace(const MeshBuilder& body) {
    for (const float side : kSides) {
        const MeshBuilder eye = body.At({{side * 1.02f, 1.2f, 3}, {-42, side * 50, 0}});
        eye.Ellipsoid({0.48f, 0.54f, 0.3f}, kCream);
        // Placed in the eyeball's turned frame, so it sits 0.17 out along the direction the eye
        // faces.
        ShapeEye(eye.At({.position = {0, 0, 0.17f}, .scale = Vec3(3.2f)}), Face::Calm, side);
        body.Ellipsoid({0.12f, 0.2f, 0.32f}, kPink, {{side * 1.53f, 0.72f, 2.35f}, {0, 0, side * 22}});
    }
    body.Chain(
        {{-1.42f, 0.6f, 3.1f}, {-0.95f, 0.4f, 3.95f}, {0, 0.38f, 4.32f}, {0.95f, 0.4f, 3.95f}, {1.42f, 0.6f, 3.1f}},
        0.08f, kInk);
}

void ShapeBody(const MeshBuilder& body) {
    const std::vector<Vec2> profile{{0.5f, -2.6f}, {1.05f, -1.2f}, {1.55f, 0.6f}, {1.68f, 2.2f},
                                    {1.4f, 3.4f},  {0.8f, 4.1f},   {0, 4.35f}};
    // The profile gives radius and length. The quarter turn about x lays the length along z, with
    // the nose at 4.35, and the hull's axis ends up at y = 0.1.
    body.Lathe(Spline(profile, 3), kSkin, {{0, 0.1f, 0}, {90, 0, 0}});
    body.Ellipsoid({1.62f, 1.35f, 2.8f}, kCream, {{0, -0.35f, 1.7f}});
    body.Torus(0.2f, 0.09f, kFins, {{0, 1.77f, 1.7f}});
    // The heights follow the skin by hand: at z = 0.4 the hull's radius is about 1.5, and the
    // first spot lies about 1.48 from its axis. A new profile needs new spots.
    for (const Vec3& spot : {Vec3{0.4f, 1.52f, 0.4f}, Vec3{-0.35f, 1.42f, -0.1f}, Vec3{0.15f, 1.27f, -0.75f}}) {
        // Rolls each spot outwards with the curve of the back: x = 0.4 gives about -15 degrees, x
        // = -0.35 about 13.
        body.Ellipsoid({0.24f, 0.09f, 0.3f}, kFreckles, {spot, {-15, 0, spot.x * -38}});
    }
    for (const float side : kSides) {
        body.Ellipsoid({0.9f, 0.16f, 0.48f}, kFins, {{side * 1.85f, 0.3f, 0.9f}, {0, side * 35, side * 12}});
    }
    ShapeFace(body);
}

void ShapeTail(const MeshBuilder& tail) {
    tail.Ellipsoid({0.58f, 0.55f, 1.35f}, kSkin, {{0, 0.25f, -0.5f}, {22, 0, 0}});
    for (const float side : kSides) {
        tail.Ellipsoid({1.05f, 0.18f, 0.55f}, kFins, {{side * 0.75f, 0.9f, -1.95f}, {15, side * 32, 0}});
    }
}

// First and last keys are equal in both tracks, so the loop closes without a jump.
ClipPtr Swim() {
    return std::make_shared<AnimationClip>(
        AnimationClip{1.2f,
                      true,
                      {{"Tail", Channel::Rotation, {{0, {-6, 0, 0}}, {0.6f, {20, 0, 0}}, {1.2f, {-6, 0, 0}}}},
                       {"Body", Channel::Position, {{0, kZero}, {0.6f, {0, 0.15f, 0}}, {1.2f, kZero}}}}});
}

// One roll in the air, and so deep a dive that its turn for home is hidden.
ClipPtr Leap() {
    return std::make_shared<AnimationClip>(
        AnimationClip{1.2f,
                      false,
                      {{"Body",
                        Channel::Position,
                        {{0, kZero}, {0.6f, {0, 2.8f, -1}, Ease::OutQuad}, {1.2f, {0, -2.2f, 0}, Ease::InQuad}}},
                       {"Body",
                        Channel::Rotation,
                        {{0, kZero}, {0.35f, {-22, 0, 60}, Ease::InSine}, {1.1f, {12, 0, 360}, Ease::OutSine}}},
                       {"Tail", Channel::Rotation, {{0, kZero}, {0.4f, {-25, 0, 0}}, {1.2f, {30, 0, 0}}}}}});
}

}  // namespace

Animator& AddWhaleModel(Object& parent, Detail detail) {
    // kScale is applied here for the whole model, so the shapes and part offsets stay in small
    // model units.
    const Assembler model("Whale", {.pose = {.scale = Vec3(kScale)}, .detail = detail});
    Object& whale = model.AddGroup(parent, "WhaleModel");
    Object& body = model.AddPart(whale, "Body", {}, ShapeBody);
    // Hung on the body rather than the group, so the tail follows the leap and roll and adds its
    // own beat.
    model.AddPart(body, "Tail", {{0, 0.1f, -2.2f}}, ShapeTail);
    return whale.Add<Animator>(std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Swim", Swim()}, {"Jump", Leap()}},
                           .transitions = {{.to = "Jump", .when = {If("Jump")}},
                                           {.to = "Swim", .when = {Unless("Jump")}, .fade = 0.3f}}}));
}

// Drawn at full scene size, from the head at z = -19 to the flukes at 19.5, since kScale doesn't
// reach it.
Object& AddWhaleShadow(Object& whale) {
    const std::vector<Vec2> half{{0, -19},   {5.5f, -16.5f}, {8, -9},    {7.5f, -2}, {4.5f, 6},
                                 {2.5f, 12}, {7, 16},        {7, 19.5f}, {0, 17.5f}};
    const std::vector<Vec2> right = Spline(half, 3);
    Outline outline = right;
    // Walks back along the mirrored side to close the outline. Both end points lie on the axis at
    // x = 0 and are left out, or they would appear twice.
    for (std::size_t i = right.size() - 2; i > 0; --i) outline.emplace_back(-right[i].x, right[i].y);
    const MeshBuilder mesh;
    mesh.Patch(outline, Matte(Hex(0x1F6FC2)));
    return AddModel(whale, "Shadow", mesh.Build(), {{0, 6 * kLayer, 0}});
}

Object& AddWhaleWaves(Object& whale) {
    Object& waves = whale.AddChild("Waves");
    AddEffect(waves, "Bubbles", {.playOnWake = true},
              {.mesh = particles::Dot(),
               .loop = true,
               .rate = 5,
               .box = {6, 0, 14},
               .lifetime = {0.8f, 1.3f},
               .size = {0.7f, 1.4f},
               .palette = {kWhite, kGlass},
               .sizeOverLife = kSwellAndShrink});
    // One strip of foam along each flank, thrown outwards by the direction that side gives.
    for (const float side : kSides) {
        AddEffect(waves, "Foam", {.position = {side * 6, 0, -4}, .playOnWake = true},
                  {.mesh = particles::Dot(),
                   .loop = true,
                   .ratePerUnit = 12,
                   .box = {1.5f, 0, 26},
                   .direction = kRight * side,
                   .coneAngle = 15,
                   .lifetime = {0.7f, 1.1f},
                   .speed = {1.5f, 4},
                   .size = {1.2f, 2.6f},
                   .palette = {kWhite, kWhite, kGlass},
                   .sizeOverLife = kPopAndShrink});
    }
    return waves;
}

Object& AddWhaleSplash(Object& whale) {
    Object& splash = whale.AddChild("Splash");
    // Three bursts spread over 22 of the whale's length, so the splash covers the body and not
    // just one spot.
    for (const float z : {-11.0f, 0.0f, 11.0f})
        AddSplash(splash, {.scale = 4, .position = {0, 0, z}, .playOnWake = true});
    // The bursts play on waking, so the object starts switched off. To repeat the splash it must
    // be switched off and on again, as Whale::Appear does with splashPFX.
    splash.SetActive(false);
    return splash;
}

}  // namespace kb::ReriDizi
