/*
 * Builds a lopsided monster from jointed parts and makes its shamble, hop and attack clips. The
 * arms hang from Body and the feet from Root, so the body can lean without dragging the feet. The
 * shamble and the hop loop, with mirrored keys for their second halves, while the attack plays
 * once. As each clip is a static local, it is built once and shared by all callers.
 */
#include "art/Palette.h"
#include "art/cast/Stance.h"
#include "art/props/Creatures.h"

namespace kb::art {
namespace {

constexpr Color kHide = Hex(0x9B7BE0);

void ShapeGoggleEye(const MeshBuilder& body, float x, float radius) {
    const MeshBuilder eye = body.Finer(2).At({{x, 1.19f, 0.41f}, {-20, 0, 0}});
    eye.Ellipsoid({radius, radius, radius * 0.6f}, Paint(Hex(0xFFF9C9), 1, 0.5f));
    // The white is 0.6 of its radius deep and the pupil sits at 0.58, so the pupil shows at either
    // size: with a radius of 0.22 the white ends at 0.132 and the pupil at about 0.158.
    eye.Ellipsoid({0.06f, 0.06f, 0.03f}, kInk, {{-0.02f, -0.03f, radius * 0.58f}});
}

void ShapeBody(const MeshBuilder& body) {
    body.Box({1.15f, 1.45f, 0.95f}, 0.45f, kHide, {{0, 0.8f, 0}});
    body.Ellipsoid({0.36f, 0.26f, 0.12f}, Hex(0xC9B5F7), {{0, 0.45f, 0.39f}});
    ShapeGoggleEye(body, 0.23f, 0.22f);
    ShapeGoggleEye(body, -0.25f, 0.15f);
    body.Box({0.56f, 0.17f, 0.1f}, 0.05f, Matte(Hex(0x3D2260)), {{0, 0.83f, 0.44f}, {0, 0, 6}});
    for (const float side : kSides) {
        // The teeth follow the mouth's tilt of 6 degrees: 0.15 to the side makes a rise of about
        // 0.015, which gives heights of 0.815 and 0.785.
        body.Box({0.11f, 0.13f, 0.06f}, 0.025f, kWhite, {{side * 0.15f, 0.8f + side * 0.015f, 0.49f}});
        body.Cone(0.14f, 0.03f, 0.38f, 0.06f, kCream, {{side * 0.38f, 1.57f, 0}, {0, 0, -side * 28}});
    }
}

void ShapeFoot(const MeshBuilder& foot) {
    foot.Ellipsoid({0.23f, 0.17f, 0.32f}, Hex(0x6A4BB3));
}

}  // namespace

Object& AddMonster(Object& parent, const ModelOptions& options) {
    const Assembler model("Monster", options);
    Object& monster = model.AddGroup(parent, "Monster");
    Object& root = monster.AddChild("Root");
    Object& body = model.AddPart(root, "Body", {{0, 0.2f, 0}}, ShapeBody);
    for (const float side : kSides) {
        // The fists hang unevenly, at a y of -0.23 on the +x side and -0.07 on the other.
        const Vec3 fist{side * 0.11f, -0.15f - side * 0.08f, 0.77f};
        Object& arm =
            model.AddPart(body, Sided(side, "Arm"), {{side * 0.55f, 0.85f, 0.05f}}, [&](const MeshBuilder& mesh) {
                // Stops at 0.85 of the way, so that the rounded end of the arm sinks into the
                // fist.
                mesh.Capsule(kZero, fist * 0.85f, 0.14f, kHide);
                mesh.Ellipsoid({0.19f, 0.15f, 0.2f}, Hex(0x7B5BC7), {fist});
            });
        // An empty child of the arm at the fist's centre, so it follows the arm's swing.
        arm.AddChild(Sided(side, "Hand"), {fist});
        model.AddPart(root, Sided(side, "Foot"), {{side * 0.3f, 0.15f, 0.05f}}, ShapeFoot);
    }
    return monster;
}

ClipPtr clips::MonsterShamble() {
    const Stance lurch{.stretch = 0.92f,
                       .body = {4, 12, 9},
                       .leftArm = {-10},
                       .rightArm = {24},
                       .leftFoot = {0.02f, 0.28f, -15},
                       .rightFoot = {0.04f, -0.26f, 20}};
    const Stance heave{.shift = {0, 0.08f, 0},
                       .stretch = 1.06f,
                       .body = {-6, 0, 3},
                       .leftArm = {12},
                       .rightArm = {12},
                       .rightFoot = {0.2f, 0, 0}};
    // Each half takes 0.35 s, unevenly split: 0.2 s from lurch to heave, then 0.15 s to the next
    // lurch.
    static const ClipPtr clip = Looped(0.7f, {{0, lurch, Ease::InSine},
                                              {0.2f, heave, Ease::OutSine},
                                              {0.35f, Mirrored(lurch), Ease::InSine},
                                              {0.55f, Mirrored(heave), Ease::OutSine}});
    return clip;
}

ClipPtr clips::MonsterHop() {
    const Stance squat{.stretch = 0.78f, .body = {8, 0, 0}, .leftArm = {-18}, .rightArm = {-18}};
    const Stance air{.shift = {0, 0.45f, 0},
                     .stretch = 1.12f,
                     .body = {-8, 0, 7},
                     .leftArm = {45},
                     .rightArm = {30},
                     .leftFoot = {0, -0.1f, 35},
                     .rightFoot = {0, -0.1f, 35}};
    // One loop is two hops of 0.4 s. Squat is the same on both sides and is reused as it is; air
    // leans and raises the arms by 45 and 30, so the second hop mirrors it.
    static const ClipPtr clip = Looped(0.8f, {{0, squat, Ease::InQuad},
                                              {0.2f, air, Ease::OutQuad},
                                              {0.4f, squat, Ease::InQuad},
                                              {0.6f, Mirrored(air), Ease::OutQuad}});
    return clip;
}

ClipPtr clips::MonsterAttack() {
    const Stance reared{.shift = {0, 0.15f, -0.1f},
                        .stretch = 1.2f,
                        .body = {-20, 0, 0},
                        .leftArm = {.swing = 95, .size = 1.2f},
                        .rightArm = {.swing = 95, .size = 1.2f}};
    const Stance slam{.shift = {0, 0, 0.3f},
                      .stretch = 0.8f,
                      .body = {24, 0, 0},
                      .leftArm = {.swing = 10, .size = 1.45f},
                      .rightArm = {.swing = 10, .size = 1.45f}};
    // Two equal slam keys hold the blow from 0.3 to 0.4 s, and the clip starts and ends in the
    // default stance. Creatures.h gives 0.3 s as the moment of the blow, so the two must change
    // together.
    static const ClipPtr clip = OnceThrough(
        0.7f, {{0, {}}, {0.2f, reared, Ease::OutQuad}, {0.3f, slam, Ease::InQuad}, {0.4f, slam}, {0.7f, {}}});
    return clip;
}

}  // namespace kb::art
