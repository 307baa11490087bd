#pragma once

#include "art/effects/Effect.h"
#include "engine/render/Trail.h"

// What moving things leave behind. Sizes are at a scale of 1.
namespace kb::art {

// Prints 0.7 long that last two seconds. It is never played: `Emit` each one, a little above the floor.
ParticleSystem& AddFootprints(Object& parent, const EffectStyle& style = {});
// A tapering streak 0.7 wide behind something that flies.
Trail& AddStreakTrail(Object& parent, const EffectStyle& style = {});
// A level track 0.5 wide that fades in a second and a half: a tyre, a skate, a rolling ball.
Trail& AddGroundTrail(Object& parent, const EffectStyle& style = {});

}  // namespace kb::art
