#pragma once

#include "art/effects/Effect.h"

// Effects that run from Play until Stop. Sizes are at a scale of 1.
namespace kb::art {

// Small puffs left behind at the feet, only while the parent moves.
ParticleSystem& AddFootDust(Object& parent, const EffectStyle& style = {});
// Foam spreading on the water behind the parent, only while it moves.
ParticleSystem& AddWake(Object& parent, const EffectStyle& style = {});
// A column 5 tall, grey unless coloured.
ParticleSystem& AddSmoke(Object& parent, const EffectStyle& style = {});
// A fire 1.5 wide and 3 tall.
ParticleSystem& AddFlame(Object& parent, const EffectStyle& style = {});
// A jet 2.5 long out of the parent's back (-z). Set `direction` for any other way.
ParticleSystem& AddExhaust(Object& parent, const EffectStyle& style = {});
// Twinkles in a ball 3 wide, around something worth having.
ParticleSystem& AddGlitter(Object& parent, const EffectStyle& style = {});
// Three stars circling on a hoop 2.4 wide. Put it above the head.
ParticleSystem& AddStunStars(Object& parent, const EffectStyle& style = {});
// Flakes in the air over an area 70 by 50, up to 16 above the effect's position.
ParticleSystem& AddSnowfall(Object& parent, const EffectStyle& style = {});

}  // namespace kb::art
