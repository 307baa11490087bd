#pragma once

#include "art/effects/Effect.h"

// Effects that go off once each time they are played. Sizes are across, at a scale of 1.
namespace kb::art {

// A ring of puffs along the ground, 4 wide: a landing, a skid, a bump.
ParticleSystem& AddDust(Object& parent, const EffectStyle& style = {});
// A ball of cloud, 4 wide, in which something appears or vanishes.
ParticleSystem& AddPoof(Object& parent, const EffectStyle& style = {});
// Streaks flying every way, 4 wide.
ParticleSystem& AddSparks(Object& parent, const EffectStyle& style = {});
// A big star that throws off small ones, 4 wide: a blow that lands.
ParticleSystem& AddHitStar(Object& parent, const EffectStyle& style = {});
// A fireball 6 wide with smoke, a flash and a ring, over in a second. The colour is that of its outer flames.
ParticleSystem& AddExplosion(Object& parent, const EffectStyle& style = {});
// Drops, foam and a ripple, 5 wide; with a colour it is paint or lava.
ParticleSystem& AddSplash(Object& parent, const EffectStyle& style = {});
// 4 wide, drifting down for a second and a half.
ParticleSystem& AddFeathers(Object& parent, const EffectStyle& style = {});
// Chips thrown up to 4 away, wooden unless coloured.
ParticleSystem& AddDebris(Object& parent, const EffectStyle& style = {});
// Twinkles, 4 wide: a pick-up, a point scored.
ParticleSystem& AddSparkle(Object& parent, const EffectStyle& style = {});
// A flat ring that races out to 7 wide.
ParticleSystem& AddShockRing(Object& parent, const EffectStyle& style = {});

}  // namespace kb::art
