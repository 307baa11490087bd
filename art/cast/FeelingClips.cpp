// Greeting, cheering and sulking.
#include "art/cast/CastClips.h"
#include "art/cast/Stance.h"

namespace kb::art::clips {
namespace {

// Works on its own copy, so the caller's stance keeps its heading.
Stance Turned(float degrees, Stance stance) {
    stance.turn.y = degrees;
    return stance;
}

}  // namespace

// A hop to each side, and then a high one with a twirl.
ClipPtr Win() {
    const Stance crouch{.face = Face::Joy,
                        .stretch = 0.78f,
                        .head = {6, 0, 0},
                        .leftArm = {25, 50},
                        .rightArm = {25, 50},
                        .tail = {-10, 0},
                        .earDroop = 25};
    const Stance hop{.face = Face::Joy,
                     .shift = {0, 0.42f, 0},
                     .stretch = 1.1f,
                     .body = {0, 0, -4},
                     .head = {-6, 0, 6},
                     .leftArm = {-20, 118, 1.25f},
                     .rightArm = {-20, 118, 1.25f},
                     .leftFoot = {0.02f, 0.05f, 15},
                     .rightFoot = {0.12f, 0, 25},
                     .tail = {15, 45},
                     .earDroop = -10};
    Stance leap = hop;
    leap.shift.y = 0.95f;
    leap.stretch = 1.16f;
    // Built on the first call and shared by every later one, so a pose must not come to depend on
    // an argument: later values would be ignored. OutQuad goes with the beats in the air and
    // InQuad with the crouches, as a jump slows towards its top and gathers speed on the way down.
    // The twirl ends at 360 rather than 0, so that it goes on turning the same way, and 360 looks
    // the same as the 0 at which the loop starts again.
    static const ClipPtr clip = Looped(1.8f, {{0, crouch, Ease::InQuad},
                                              {0.24f, hop, Ease::OutQuad},
                                              {0.48f, crouch, Ease::InQuad},
                                              {0.72f, Mirrored(hop), Ease::OutQuad},
                                              {0.96f, crouch, Ease::InQuad},
                                              {1.06f, crouch},
                                              {1.42f, Turned(330, leap), Ease::OutQuad},
                                              {1.8f, Turned(360, crouch), Ease::InQuad}});
    return clip;
}

ClipPtr Lose() {
    // Only the turns of body and head, the head's tilt and the tail lean to a side, so mirroring
    // this stance sways those and leaves the arms as they are.
    const Stance slumped{.face = Face::Sad,
                         .stretch = 0.9f,
                         .body = {9, 5, 0},
                         .head = {10, 16, -5},
                         .leftArm = {16, 16},
                         .rightArm = {16, 16},
                         .tail = {-22, 12},
                         .earDroop = 50};
    const Stance sniff{.face = Face::Sad,
                       .stretch = 1,
                       .body = {2, 0, 0},
                       .leftArm = {5, 28},
                       .rightArm = {5, 28},
                       .tail = {-12, 0},
                       .earDroop = 32};
    // The slump changes sides every 0.5 s up to 1.5 s; the sniff at 1.85 s then lifts the stretch
    // from 0.9 to 1.
    static const ClipPtr clip = Looped(
        2.6f, {{0, slumped}, {0.5f, Mirrored(slumped)}, {1, slumped}, {1.5f, Mirrored(slumped)}, {1.85f, sniff}});
    return clip;
}

ClipPtr Wave() {
    // Only the left arm waves: its second angle goes from 88 here to 128 in `high`, while the
    // right arm's moves just from 35 to 42. The body tilts opposite ways in the two, 4 against -8.
    const Stance wide{.face = Face::Eager,
                      .stretch = 0.97f,
                      .body = {0, 0, 4},
                      .head = {-2, 0, 8},
                      .leftArm = {15, 88, 1.3f},
                      .rightArm = {0, 35},
                      .tail = {5, 50},
                      .earDroop = 8};
    const Stance high{.face = Face::Eager,
                      .stretch = 1.04f,
                      .body = {0, 0, -8},
                      .head = {-4, 0, -8},
                      .leftArm = {-20, 128, 1.3f},
                      .rightArm = {0, 42},
                      .leftFoot = {0.05f, 0, 15},
                      .tail = {10, 15}};
    static const ClipPtr clip = Looped(0.56f, {{0, wide}, {0.28f, high}});
    return clip;
}

ClipPtr SitCheer() {
    // The bounce runs from 0.09 below the sitting height to 0.14 above it.
    const Stance down{.face = Face::Joy,
                      .shift = {0, -0.09f, 0},
                      .stretch = 0.86f,
                      .leftArm = {10, 80},
                      .rightArm = {10, 80},
                      .leftFoot = {0.15f, 0.44f, -45},
                      .rightFoot = {0.15f, 0.44f, -45},
                      .tail = {12, 70},
                      .earDroop = 20};
    const Stance up{.face = Face::Joy,
                    .shift = {0, 0.14f, 0},
                    .stretch = 1.1f,
                    .body = {-6, 0, 7},
                    .head = {-4, 0, 7},
                    .leftArm = {-20, 120, 1.25f},
                    .rightArm = {-20, 120, 1.25f},
                    .leftFoot = {0.3f, 0.45f, -80},
                    .rightFoot = {0.12f, 0.42f, -40},
                    .tail = {25, 60},
                    .earDroop = -10};
    Stance other = Mirrored(up);
    // Takes back the mirroring of the tail, which would otherwise swing across the body between
    // bounces; its second angle now stays between 60 and 70.
    other.tail = up.tail;
    static const ClipPtr clip = Looped(
        0.8f,
        {{0, down, Ease::InQuad}, {0.2f, up, Ease::OutQuad}, {0.4f, down, Ease::InQuad}, {0.6f, other, Ease::OutQuad}});
    return clip;
}

}  // namespace kb::art::clips
