// Standing about, and getting about.
#include "art/cast/CastClips.h"
#include "art/cast/Stance.h"

namespace kb::art::clips {
namespace {

// Takes the stance by value, so the caller's pose stays as it was. The clips use it for blinks: a
// beat with the shut eyes is followed 0.12 seconds later by the same pose without them.
Stance With(Face face, Stance stance) {
    stance.face = face;
    return stance;
}

// Two steps, from the one that the left foot leads.
ClipPtr Gait(float stepSeconds, const Stance& stride, const Stance& passing, Ease toStride, Ease toPassing) {
    // Only half of the cycle is posed by hand, and the mirrored half follows from it. With steps
    // of 0.3 seconds the beats fall at 0, 0.15, 0.3 and 0.45, and Looped adds the first stride
    // again at 0.6. An ease belongs to the way to its beat, so toStride shapes the motion out of a
    // passing pose.
    return Looped(2 * stepSeconds, {{0, stride, toStride},
                                    {0.5f * stepSeconds, passing, toPassing},
                                    {stepSeconds, Mirrored(stride), toStride},
                                    {1.5f * stepSeconds, Mirrored(passing), toPassing}});
}

}  // namespace

ClipPtr Idle() {
    const Stance out{.stretch = 0.96f, .body = {2, 0, 2}, .head = {2, 0, 5}, .tail = {0, 50}, .earDroop = 6};
    const Stance in{.stretch = 1.03f, .head = {-3, 0, 0}, .leftArm = {4, 42}, .rightArm = {4, 42}, .tail = {8, 15}};
    // Breathes out like the other beats but looks to its left. The head is set after the
    // mirroring, so its signs are final and are not flipped.
    Stance glance = Mirrored(out);
    glance.head = {0, -24, -4};
    // Breaths alternate between out and in, and the mirrored ones move the weight to the other
    // side. For the in pose, mirroring changes only the tail, since the rest of it is symmetrical.
    // The clip is static: it is built on the first call, and later calls return the same one.
    static const ClipPtr clip = Looped(3.6f, {{0, out},
                                              {0.6f, in},
                                              {1.1f, With(Face::Blink, Mirrored(out))},
                                              {1.22f, Mirrored(out)},
                                              {1.8f, Mirrored(in)},
                                              {2.3f, glance},
                                              {2.9f, With(Face::Blink, in)},
                                              {3.02f, in}});
    return clip;
}

ClipPtr Walk() {
    // Arms swing against the feet: the left foot is forward while the left arm is back. The head
    // turns by -8 against the body's 10, and as the neck hangs from the body, the face keeps
    // within about 2 degrees of straight ahead.
    const Stance stride{.stretch = 0.94f,
                        .body = {6, 10, 0},
                        .head = {-3, -8, 0},
                        .leftArm = {-40, 38},
                        .rightArm = {45, 38},
                        .leftFoot = {0.05f, 0.27f, -22},
                        .rightFoot = {0.08f, -0.27f, 30},
                        .tail = {-6, 25},
                        .earDroop = 12};
    // The weight is on the left foot while the right one, lifted by 0.15, swings past. Feet hang
    // from Root, so the left foot's -0.05 nearly cancels the 0.06 by which the whole figure rises.
    // Change one without the other and the standing foot floats or sinks.
    const Stance passing{.shift = {-0.03f, 0.06f, 0},
                         .stretch = 1.05f,
                         .body = {5, 0, 6},
                         .head = {-7, 0, -4},
                         .leftArm = {0, 44},
                         .rightArm = {0, 44},
                         .leftFoot = {-0.05f, 0, 0},
                         .rightFoot = {0.15f, 0, 12},
                         .tail = {8, 0},
                         .earDroop = -4};
    static const ClipPtr clip = Gait(0.3f, stride, passing, Ease::OutSine, Ease::InSine);
    return clip;
}

ClipPtr Run() {
    // Both feet are off the ground here. The neck's -16 makes up for 8 degrees of forward lean in
    // Root and 8 more in Body, which keeps the head about level.
    const Stance flying{.face = Face::Eager,
                        .shift = {0, 0.18f, 0},
                        .turn = {8, 0, 0},
                        .stretch = 1.07f,
                        .body = {8, 14, 0},
                        .head = {-16, -11, 0},
                        .leftArm = {-60, 55},
                        .rightArm = {65, 55},
                        .leftFoot = {0.22f, 0.4f, -45},
                        .rightFoot = {0.22f, -0.38f, 65},
                        .tail = {-22, 18},
                        .earDroop = -4};
    // Leaves the shift at zero, so the figure drops by 0.18 from the flying pose and rises again
    // in each step. The face is repeated because a beat takes its whole pose from its own stance
    // and inherits nothing from the beat before.
    const Stance landing{.face = Face::Eager,
                         .turn = {8, 0, 3},
                         .stretch = 0.89f,
                         .body = {10, 0, 4},
                         .head = {-11, 0, -4},
                         .leftArm = {0, 50},
                         .rightArm = {0, 50},
                         .leftFoot = {0, 0, -8},
                         .rightFoot = {0.2f, -0.02f, 25},
                         .tail = {-4, 0},
                         .earDroop = 22};
    static const ClipPtr clip = Gait(0.2f, flying, landing, Ease::OutSine, Ease::InSine);
    return clip;
}

ClipPtr Jump() {
    // An arm given one number sets only its swing, so its spread stays at kRestingSpread.
    const Stance crouch{.stretch = 0.74f, .body = {14, 0, 0}, .leftArm = {-45}, .rightArm = {-45}, .earDroop = 25};
    const Stance rising{.face = Face::Eager,
                        .shift = {0, 0.3f, 0},
                        .stretch = 1.22f,
                        .head = {-8, 0, 0},
                        .leftArm = {-15, 120},
                        .rightArm = {-15, 120},
                        .leftFoot = {0, -0.08f, 50},
                        .rightFoot = {0, -0.08f, 50},
                        .tail = {-35, 0},
                        .earDroop = 20};
    const Stance top{.face = Face::Joy,
                     .shift = {0, 0.5f, 0},
                     .leftArm = {0, 100},
                     .rightArm = {0, 100},
                     .leftFoot = {0.2f, 0.3f, -35},
                     .rightFoot = {0.16f, -0.2f, 45},
                     .tail = {15, 0},
                     .earDroop = -10};
    // The eases follow a throw: faster off the ground, slower towards the top, faster again on the
    // way down. The crouch serves both for the take-off and for the landing at 0.5. The empty
    // stance at the end is the rest pose, reached with a little overshoot. It comes at 0.62
    // because the ears and the tail arrive 0.08 later, just at the end of the clip.
    static const ClipPtr clip = OnceThrough(0.7f, {{0, crouch},
                                                   {0.12f, rising, Ease::InQuad},
                                                   {0.28f, top, Ease::OutQuad},
                                                   {0.5f, crouch, Ease::InQuad},
                                                   {0.62f, {}, Ease::OutBack}});
    return clip;
}

ClipPtr Fall() {
    const Stance flailing{.face = Face::Out,
                          .turn = {-14, 0, 7},
                          .stretch = 1.12f,
                          .head = {-8, 0, -8},
                          .leftArm = {30, 112, 1.3f},
                          .rightArm = {-30, 70, 1.3f},
                          .leftFoot = {0.18f, 0.3f, -40},
                          .rightFoot = {0.05f, -0.2f, 50},
                          .tail = {25, 25},
                          .earDroop = -12};
    // Each swing takes 0.16 seconds, so the ears and the tail, which lag by 0.08, trail by half a
    // swing.
    static const ClipPtr clip = Looped(0.32f, {{0, flailing}, {0.16f, Mirrored(flailing)}});
    return clip;
}

ClipPtr Sit() {
    const Stance sitting{.shift = {0, -0.1f, 0},
                         .body = {-6, 0, 2},
                         .head = {4, 0, 5},
                         .leftArm = {25, 50},
                         .rightArm = {25, 50},
                         .leftFoot = {0.2f, 0.46f, -70},
                         .rightFoot = {0.13f, 0.44f, -35},
                         .tail = {12, 70}};
    Stance swung = Mirrored(sitting);
    swung.stretch = 1.03f;
    // Mirroring turned the tail to the other side, at -70. This puts it back on the side where the
    // sitting pose has it, so it sways between 70 and 55 and does not sweep across behind the
    // figure.
    swung.tail = {18, 55};
    static const ClipPtr clip = Looped(
        2.4f, {{0, sitting}, {0.6f, swung}, {1.2f, With(Face::Blink, sitting)}, {1.32f, sitting}, {1.85f, swung}});
    return clip;
}

ClipPtr SitPush() {
    const Stance coiled{.face = Face::Fierce,
                        .shift = {0, -0.08f, 0},
                        .stretch = 0.85f,
                        .body = {20, 0, 0},
                        .leftArm = {-40, 45},
                        .rightArm = {-40, 45},
                        .leftFoot = {0.15f, 0.3f, -20},
                        .rightFoot = {0.15f, 0.3f, -20},
                        .tail = {12, 70}};
    const Stance speeding{.face = Face::Joy,
                          .shift = {0, -0.04f, 0.1f},
                          .stretch = 1.1f,
                          .body = {-16, 0, 0},
                          .head = {-6, 0, 0},
                          .leftArm = {-10, 115},
                          .rightArm = {-10, 115},
                          .leftFoot = {0.3f, 0.48f, -80},
                          .rightFoot = {0.3f, 0.48f, -80},
                          .tail = {20, 70},
                          .earDroop = 35};
    // Differs from the speeding pose only in stretch and body, so the arms and feet hold still
    // while the figure rocks.
    Stance wobbling = speeding;
    wobbling.stretch = 1;
    wobbling.body = {-8, 0, 8};
    // Ends in the wobbling pose and not at rest. The last beat leaves 0.1 seconds, enough for the
    // latest track, which lags by 0.08.
    static const ClipPtr clip = OnceThrough(0.9f, {{0, coiled}, {0.25f, speeding, Ease::OutBack}, {0.8f, wobbling}});
    return clip;
}

ClipPtr Carry() {
    // Sets nothing but the arms, so the clip has four tracks, a rotation and a scale for each arm.
    // The legs, the body and the face stay free for whatever else is playing. Any other field set
    // here would add a track that takes part in that.
    static const ClipPtr clip = Held({.leftArm = {82, 10, 1.3f}, .rightArm = {82, 10, 1.3f}});
    return clip;
}

ClipPtr Lean() {
    // The arms hang from the body, so its bow of 38 degrees takes away from their swing of 95.
    // About 57 degrees forward of straight down remain.
    static const ClipPtr clip =
        Held({.body = {38, 0, 0}, .head = {-16, 0, 0}, .leftArm = {95, 22, 1.3f}, .rightArm = {95, 22, 1.3f}});
    return clip;
}

}  // namespace kb::art::clips
