/*
 * Builds a chick from jointed parts and makes its walk, run and peck clips. Body and feet hang
 * from Root, while neck and wings hang from Body, so a bend of the body carries the head and wings
 * but leaves the feet alone. The clips are loops of Stance keys, with Mirrored supplying the
 * opposite side. Each clip is built on the first call of its function, and later calls return the
 * same one.
 */
#include "art/Palette.h"
#include "art/cast/Stance.h"
#include "art/props/Creatures.h"

namespace kb::art {
namespace {

constexpr Color kDown = Hex(0xFFE066);
constexpr Vec3 kSkull{0.44f, 0.42f, 0.43f};

void ShapeBody(const MeshBuilder& body) {
    body.Ellipsoid({0.55f, 0.5f, 0.58f}, kDown, {{0, 0.12f, -0.03f}});
    body.Cone(0.2f, 0.03f, 0.35f, 0.06f, kDown, {{0, 0.32f, -0.6f}, {-55, 0, 0}});
}

// The head's details are placed in a frame 0.28 above the neck's origin and tipped by -14 degrees,
// so they stay together while the part still turns about the neck.
void ShapeHead(const MeshBuilder& neck) {
    const MeshBuilder head = neck.At({{0, 0.28f, 0.04f}, {-14, 0, 0}});
    head.Ellipsoid(kSkull, kDown);
    head.Cone(0.12f, 0.02f, 0.22f, 0.04f, kOrange, {{0, -0.05f, 0.5f}, {90, 0, 0}, {1.2f, 1, 0.8f}});
    for (const float side : kSides) {
        ShapeEye(head.At(OnSkull(kSkull, side * 30, 10, 0.72f)), Face::Calm, side);
        head.Ellipsoid({0.08f, 0.05f, 0.02f}, Matte(kPink), OnSkull(kSkull, side * 50, -12));
    }
    // The tufts fan out: 1 puts one at x 0.07, leaning by -30 degrees about z, -1 does the
    // reverse, and 0 stands upright.
    for (const float tuft : {-1, 0, 1}) {
        head.Ellipsoid({0.05f, 0.14f, 0.05f}, kOrange, {{tuft * 0.07f, 0.46f, 0}, {0, 0, -tuft * 30}});
    }
}

void ShapeFoot(const MeshBuilder& foot) {
    foot.Ellipsoid({0.13f, 0.05f, 0.2f}, kOrange, {{0, 0, 0.09f}});
    foot.Capsule(kZero, {0, 0.25f, -0.02f}, 0.04f, kOrange);
}

}  // namespace

Object& AddChick(Object& parent, const ModelOptions& options) {
    const Assembler model("Chick", options);
    Object& chick = model.AddGroup(parent, "Chick");
    Object& root = chick.AddChild("Root");
    Object& body = model.AddPart(root, "Body", {{0, 0.5f, 0}}, ShapeBody);
    model.AddPart(body, "Neck", {{0, 0.35f, 0.1f}}, ShapeHead);
    for (const float side : kSides) {
        model.AddPart(body, Sided(side, "Arm"), {{side * 0.46f, 0.35f, -0.05f}}, [&](const MeshBuilder& wing) {
            // The centre lies below and outside the part's origin, so a turn of the part swings
            // the wing from its shoulder.
            wing.Ellipsoid({0.1f, 0.24f, 0.32f}, Hex(0xFFC83D), {{side * 0.11f, -0.15f, 0}, {20, 0, side * 38}});
        });
        model.AddPart(root, Sided(side, "Foot"), {{side * 0.2f, 0.05f, 0.05f}}, ShapeFoot);
    }
    return chick;
}

ClipPtr clips::ChickWalk() {
    const Stance step{.turn = {0, 0, 7},
                      .stretch = 0.95f,
                      .head = {14, 0, -6},
                      .leftFoot = {0.03f, 0.18f, -15},
                      .rightFoot = {0.05f, -0.16f, 25}};
    const Stance passing{.shift = {0, 0.06f, 0},
                         .stretch = 1.04f,
                         .head = {-10, 0, 0},
                         .leftArm = {0, 50},
                         .rightArm = {0, 50},
                         .rightFoot = {0.1f, 0, 10}};
    // The mirrored keys come 0.26 s after their originals, half the loop, and the last 0.13 s lead
    // back to the first key.
    static const ClipPtr clip =
        Looped(0.52f, {{0, step}, {0.13f, passing}, {0.26f, Mirrored(step)}, {0.39f, Mirrored(passing)}});
    return clip;
}

ClipPtr clips::ChickRun() {
    const Stance flap{.shift = {0, 0.25f, 0},
                      .turn = {14, 0, 6},
                      .stretch = 1.1f,
                      .head = {-18, 0, 0},
                      .leftArm = {0, 135, 1.35f},
                      .rightArm = {0, 135, 1.35f},
                      .leftFoot = {0.1f, 0.3f, -35},
                      .rightFoot = {0.12f, -0.28f, 55}};
    const Stance touch{.turn = {14, 0, 0},
                       .stretch = 0.88f,
                       .head = {-6, 0, 0},
                       .leftArm = {0, 45, 1.35f},
                       .rightArm = {0, 45, 1.35f}};
    // Touch is the same on both sides and serves twice as it is. Flap leans and sets the feet
    // apart, so its second use is mirrored.
    static const ClipPtr clip = Looped(0.32f, {{0, flap}, {0.08f, touch}, {0.16f, Mirrored(flap)}, {0.24f, touch}});
    return clip;
}

ClipPtr clips::ChickPeck() {
    const Stance peck{
        .stretch = 0.92f, .body = {58, 0, 0}, .head = {42, 0, 0}, .leftArm = {0, 60}, .rightArm = {0, 60}};
    const Stance aim{.body = {35, 0, 0}, .head = {8, 0, 0}};
    const Stance look{.stretch = 1.05f, .head = {-6, 35, 10}};
    // Going back to aim between the two pecks keeps the body bent at 35 instead of upright, and
    // each peck is reached in 0.1 s. After a look to either side, 0.4 s remain to return to the
    // default stance.
    static const ClipPtr clip = Looped(1.7f, {{0, {}},
                                              {0.2f, aim},
                                              {0.3f, peck, Ease::InQuad},
                                              {0.44f, aim},
                                              {0.54f, peck, Ease::InQuad},
                                              {0.9f, look, Ease::OutBack},
                                              {1.3f, Mirrored(look), Ease::OutBack}});
    return clip;
}

}  // namespace kb::art
