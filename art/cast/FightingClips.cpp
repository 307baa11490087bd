// Dealing blows, and taking them.
#include "art/cast/CastClips.h"
#include "art/cast/Stance.h"

namespace kb::art::clips {

// The fist swells, so that it shows from under the head.
ClipPtr Punch() {
    // `turn` and `body` swing 25 degrees each to one side and the head takes back 40, which leaves
    // the face some 10 degrees off straight ahead. The blow does the same the other way: -20 - 22
    // + 34 = -8.
    const Stance wound{.face = Face::Fierce,
                       .shift = {0, 0, -0.18f},
                       .turn = {-6, 25, 0},
                       .stretch = 0.9f,
                       .body = {-8, 25, 0},
                       .head = {12, -40, 0},
                       .leftArm = {70, 25},
                       .rightArm = {-50, 75, 1.5f},
                       .leftFoot = {0.08f, 0.22f, -25},
                       .rightFoot = {0, -0.15f, 0},
                       .tail = {15, -30},
                       .earDroop = 20};
    // The same windup pushed further, reached slowly from 0.2 to 0.41 s, so that the fist does not
    // hang still before the blow.
    Stance straining = wound;
    straining.stretch = 0.82f;
    straining.turn = {-10, 36, 0};
    straining.rightArm = {-65, 80, 1.75f};
    // The right arm's first angle goes from -65 to 100 in the 0.09 s before this pose, while the
    // fist grows from 1.75 to 2.2.
    const Stance blow{.face = Face::Fierce,
                      .shift = {0, 0.05f, 0.35f},
                      .turn = {8, -20, 0},
                      .stretch = 1.06f,
                      .body = {6, -22, 0},
                      .head = {-10, 34, 0},
                      .leftArm = {-55, 45},
                      .rightArm = {100, 38, 2.2f},
                      .leftFoot = {0, 0.15f, 0},
                      .rightFoot = {0.15f, -0.32f, 50},
                      .tail = {-15, 35},
                      .earDroop = -10};
    Stance spent = blow;
    spent.stretch = 0.94f;
    spent.shift.y = 0;
    spent.rightArm.size = 1.9f;
    // The blow has to stay at 0.5 s, the moment that CastClips.h gives for it. The empty stance at
    // 0.78 s brings back the default pose just before the end, so that is the pose held
    // afterwards.
    static const ClipPtr clip = OnceThrough(0.8f, {{0, {.face = Face::Fierce}},
                                                   {0.2f, wound, Ease::OutQuad},
                                                   {0.41f, straining},
                                                   {0.5f, blow, Ease::InQuad},
                                                   {0.6f, spent, Ease::OutQuad},
                                                   {0.78f, {}}});
    return clip;
}

ClipPtr Throw() {
    const Stance holding{.face = Face::Fierce, .leftArm = {80, 12}, .rightArm = {80, 12}};
    const Stance wound{.face = Face::Fierce,
                       .shift = {0, 0, -0.15f},
                       .stretch = 0.82f,
                       .body = {-20, 0, 0},
                       .head = {10, 0, 0},
                       .leftArm = {-55, 50},
                       .rightArm = {-55, 50},
                       .leftFoot = {0.1f, 0.2f, -30},
                       .tail = {-10, 0},
                       .earDroop = 22};
    // Both arms swing 180 degrees, from -55 to 125, in the 0.13 s between the windup and this
    // release.
    const Stance released{.face = Face::Eager,
                          .shift = {0, 0.25f, 0.2f},
                          .turn = {10, 0, 0},
                          .stretch = 1.16f,
                          .body = {10, 0, 0},
                          .head = {-18, 0, 0},
                          .leftArm = {125, 28, 1.35f},
                          .rightArm = {125, 28, 1.35f},
                          .leftFoot = {0, -0.05f, 35},
                          .rightFoot = {0.15f, -0.3f, 60},
                          .tail = {20, 0},
                          .earDroop = -12};
    const Stance landed{.face = Face::Eager,
                        .shift = {0, 0, 0.15f},
                        .stretch = 0.88f,
                        .body = {18, 0, 0},
                        .leftArm = {60, 40},
                        .rightArm = {60, 40},
                        .earDroop = 18};
    static const ClipPtr clip = OnceThrough(
        0.6f,
        {{0, holding}, {0.17f, wound}, {0.3f, released, Ease::OutQuad}, {0.43f, landed, Ease::InQuad}, {0.58f, {}}});
    return clip;
}

ClipPtr Hit() {
    // Thrown up and back, and stretched to 1.16. It follows a squash to 0.8 at the start, so that
    // the blow reads as an impact.
    const Stance struck{.face = Face::Out,
                        .shift = {0, 0.18f, -0.15f},
                        .turn = {-24, 0, 6},
                        .stretch = 1.16f,
                        .head = {-14, 0, 10},
                        .leftArm = {55, 85},
                        .rightArm = {40, 100},
                        .leftFoot = {0.16f, 0.3f, -45},
                        .rightFoot = {0.05f, 0.12f, -20},
                        .tail = {35, 20},
                        .earDroop = -15};
    // Tips forward where `struck` tipped back, and to the other side: the turn goes from -24 and 6
    // to 6 and -5.
    const Stance reeling{.face = Face::Out,
                         .shift = {0, 0, -0.1f},
                         .turn = {6, 0, -5},
                         .stretch = 0.82f,
                         .head = {12, 0, -10},
                         .leftArm = {0, 65},
                         .rightArm = {0, 55},
                         .earDroop = 35};
    static const ClipPtr clip = OnceThrough(0.5f, {{0, {.face = Face::Out, .stretch = 0.8f}},
                                                   {0.1f, struck, Ease::OutQuad},
                                                   {0.27f, reeling, Ease::InQuad},
                                                   {0.42f, {}, Ease::OutBack}});
    return clip;
}

ClipPtr KnockedOver() {
    // The pose that the clip ends on and holds: no empty stance follows it, so the character stays
    // on its back.
    const Stance down{.face = Face::Out,
                      .shift = {0, 0.14f, 0.45f},
                      .turn = {-50, 0, 0},
                      .head = {28, 0, 12},
                      .leftArm = {10, 80},
                      .rightArm = {10, 100},
                      .leftFoot = {0.1f, 0.4f, -55},
                      .rightFoot = {0.03f, 0.32f, -45},
                      .tail = {-12, -108},
                      .earDroop = 12};
    // Varies `down` and keeps its feet, tail and shift in z. The height also drives the arms: at
    // 0.95 their first angle is 57 and at 0.2 it is 12, so they fly up with the body and drop with
    // it.
    const auto tumbling = [&](float height, float tip, float stretch, float nod) {
        Stance stance = down;
        stance.shift.y = height;
        stance.turn.x = tip;
        stance.stretch = stretch;
        stance.head = {nod, 0, 0};
        stance.leftArm = stance.rightArm = {height * 60, 110};
        return stance;
    };
    // The heights make two arcs, up to 0.95 and then to 0.5, with the first landing at 0.4 s, as
    // CastClips.h says. The tip reaches -82 on that landing and settles at -50.
    static const ClipPtr clip = OnceThrough(1.2f, {{0, {.face = Face::Out, .stretch = 0.75f}},
                                                   {0.2f, tumbling(0.95f, -55, 1.18f, 20), Ease::OutQuad},
                                                   {0.4f, tumbling(0.32f, -82, 0.85f, 12), Ease::InQuad},
                                                   {0.55f, tumbling(0.5f, -62, 1.06f, 25), Ease::OutQuad},
                                                   {0.7f, tumbling(0.2f, -66, 0.92f, 30), Ease::InQuad},
                                                   {1.1f, down, Ease::OutBack}});
    return clip;
}

ClipPtr Stunned() {
    // Round and round, the head a quarter turn behind the body.
    const auto reeling = [](Vec2 way) {
        // `way` is a point on the unit circle. At (1, 0) the body leans 5 about x and the head -14
        // about z; at (0, 1) the left arm is at 65 and the right at 25. The stretch stays between
        // 0.91 and 0.97.
        return Stance{.face = Face::Out,
                      .turn = Vec3(way.x, 0, way.y) * 7.0f,
                      .stretch = 0.94f + 0.03f * way.x,
                      .body = Vec3(way.x, 0, way.y) * 5.0f,
                      .head = Vec3(way.y, 0, -way.x) * 14.0f,
                      .leftArm = {0, 45 + 20 * way.y},
                      .rightArm = {0, 45 - 20 * way.y},
                      .tail = {-15, 30 * way.y},
                      .earDroop = 35};
    };
    static const ClipPtr clip = [&] {
        std::vector<Beat> beats;
        // Ten points 0.1 s apart fill the 1 s loop, with the last beat at 0.9 s, so the count, the
        // step and the length must change together. size() is read before the new beat goes in,
        // which gives the first one time 0. Linear keeps the circling even; an ease would make it
        // falter at each beat.
        for (const Vec2& way : Circle(1, 10)) beats.push_back({beats.size() * 0.1f, reeling(way), Ease::Linear});
        return Looped(1, beats);
    }();
    return clip;
}

}  // namespace kb::art::clips
