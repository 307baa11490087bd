/*
 * Turns settings written for a scale of 1 into a child object with a particle system. Lengths,
 * speeds and accelerations are multiplied by the style's scale, while lifetimes, angles and drag
 * stay as they are.
 */
#include "art/effects/Effect.h"

namespace kb::art {
namespace {

Spread Scaled(Spread spread, float scale) {
    return {spread.low * scale, spread.high * scale};
}

}  // namespace

ParticleSystem& AddEffect(Object& parent, std::string name, const EffectStyle& style, ParticleSettings settings) {
    settings.playOnWake = style.playOnWake;
    // Divided, not multiplied: at a scale of 2, 5 particles a unit become 2.5, which suits
    // particles twice the size.
    settings.ratePerUnit /= style.scale;
    settings.radius *= style.scale;
    settings.box *= style.scale;
    settings.speed = Scaled(settings.speed, style.scale);
    settings.size = Scaled(settings.size, style.scale);
    settings.acceleration *= style.scale;
    if (style.color) {
        settings.startColor = *style.color;
        settings.palette.clear();
    }
    return parent.AddChild(std::move(name), {style.position}).Add<ParticleSystem>(std::move(settings));
}

ParticleSystem& AddLayer(ParticleSystem& effect, std::string name, const EffectStyle& style, ParticleSettings settings,
                         Vec3 offset) {
    // The offset is scaled here because AddEffect takes a style's position as it is.
    const EffectStyle layer{.scale = style.scale, .position = offset * style.scale, .playOnWake = style.playOnWake};
    return AddEffect(effect.object(), std::move(name), layer, std::move(settings));
}

}  // namespace kb::art
