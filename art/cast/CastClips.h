#pragma once

#include "engine/anim/AnimationClip.h"

// What the cast can do. No clip leaves the spot: moving the character is the game's part.
// Stance.h makes more of them.
namespace kb::art::clips {

// These loop.
ClipPtr Idle();
ClipPtr Walk();  // A step every 0.3 s.
ClipPtr Run();   // A step every 0.2 s.
ClipPtr Fall();
ClipPtr Stunned();
ClipPtr Sit();  // On its origin, as are SitCheer and SitPush.
ClipPtr SitCheer();
ClipPtr Win();
ClipPtr Lose();
ClipPtr Wave();

// These hold their last pose.
ClipPtr Jump();         // 0.7 s; it lands at 0.5 s.
ClipPtr Punch();        // 0.8 s; the blow lands at 0.5 s.
ClipPtr Hit();          // 0.5 s.
ClipPtr KnockedOver();  // 1.2 s; it is down at 0.4 s.
ClipPtr Throw();        // 0.6 s, with both hands; it lets go at 0.3 s.
ClipPtr SitPush();      // 0.9 s: kicks off, and is thrown back by the speed.

// Poses for rig layers.
ClipPtr Carry();
ClipPtr Lean();

}  // namespace kb::art::clips
