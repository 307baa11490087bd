#pragma once

#include <vector>

#include "art/cast/Face.h"
#include "engine/anim/AnimationClip.h"

// Clips for the cast, written as a row of whole-body poses. They fit any model with some of the same parts:
// Root (LeftFoot, RightFoot, Body (LeftArm, RightArm, Tail, Neck (LeftEar, RightEar, the faces))).
namespace kb::art {

// How far from its sides a model's arms are made.
inline constexpr float kRestingSpread = 32;

struct ArmStance {
    float swing = 0;  // Degrees forwards.
    float spread = kRestingSpread;
    float size = 1;
};

struct FootStance {
    float up = 0;
    float forward = 0;
    float toeDown = 0;
};

// Turns are Euler angles: x bows, y turns to its right, z tips to its left.
struct Stance {
    Face face = Face::Calm;
    Vec3 shift = kZero;  // Of the whole figure, as are the next two.
    Vec3 turn = kZero;
    float stretch = 1;  // Below 1 it squashes. The volume stays.
    Vec3 body = kZero;
    Vec3 head = kZero;
    ArmStance leftArm, rightArm;
    FootStance leftFoot, rightFoot;
    Vec2 tail{0, 0};  // Degrees up, and to its right.
    float earDroop = 0;
};

// The same with left and right exchanged.
Stance Mirrored(Stance stance);

struct Beat {
    float time;
    Stance stance;
    Ease ease = Ease::InOutSine;  // Of the way to it.
};

// The head, the ears and the tail reach each beat a little late, which gives every move its follow-through.
ClipPtr OnceThrough(float length, const std::vector<Beat>& beats);
// Returns to its first beat, unless it has one at its very end.
ClipPtr Looped(float length, std::vector<Beat> beats);
// For a rig layer: moves only the parts that the stance takes out of their rest.
ClipPtr Held(const Stance& stance);

}  // namespace kb::art
