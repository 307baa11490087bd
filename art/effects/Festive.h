#pragma once

#include "art/effects/Effect.h"

// Effects for a winner, in all the seats' colours unless they are given one. Sizes are at a scale of 1.
namespace kb::art {

// One cannon shot, 7 high and 9 wide, that flutters down for three seconds. Set `loop` for a shot every second.
ParticleSystem& AddConfetti(Object& parent, const EffectStyle& style = {});
// Falls until stopped, from 10 above the effect's position, over an area 20 by 14.
ParticleSystem& AddConfettiRain(Object& parent, const EffectStyle& style = {});
// One shell, 8 wide, that bursts at the effect's position.
ParticleSystem& AddFirework(Object& parent, const EffectStyle& style = {});
// Shells bursting until stopped, 5 to 8 above the effect's position and up to 7 to each side.
ParticleSystem& AddFireworks(Object& parent, const EffectStyle& style = {});

}  // namespace kb::art
