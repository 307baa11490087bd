#pragma once

#include <optional>
#include <string>

#include "engine/render/ParticleSystem.h"

namespace kb::art {

// Every effect is a child object with a particle system, which waits to be played:
//
//     Ref<ParticleSystem> dust = AddDust(player, {.scale = 1.5f, .color = kSand});
//     dust->Play();
//
// At a scale of 1 an effect suits a character 3 to 4 units tall.
struct EffectStyle {
    float scale = 1;
    std::optional<Color> color;  // In place of the effect's own.
    Vec3 position = kZero;       // Within the parent.
    bool playOnWake = false;     // Plays each time it is switched on, for rules that toggle an object.
};

// Makes an effect from settings written for a scale of 1. A style's colour replaces their start colour and palette.
ParticleSystem& AddEffect(Object& parent, std::string name, const EffectStyle& style, ParticleSettings settings);

// A further layer of an effect, which plays and stops with it and keeps its own colours.
ParticleSystem& AddLayer(ParticleSystem& effect, std::string name, const EffectStyle& style, ParticleSettings settings,
                         Vec3 offset = kZero);

// Sizes over a life. Particles shrink away instead of fading, so they stay solid and need no sorting.
inline const std::vector<float> kPopAndShrink{0.35f, 1, 1, 0.9f, 0.75f, 0.45f, 0};
inline const std::vector<float> kHoldAndShrink{1, 1, 1, 1, 0.7f, 0};
inline const std::vector<float> kSwellAndShrink{0.3f, 0.7f, 0.9f, 1, 0.7f, 0};

}  // namespace kb::art
