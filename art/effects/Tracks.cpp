/*
 * Makes the marks that moving objects leave, as particles for footprints and as Trail components
 * for the rest. The trails bypass AddEffect, so they apply the style's scale, position and colour
 * themselves and make no use of its playOnWake.
 */
#include "art/effects/Tracks.h"

#include "art/Palette.h"
#include "art/effects/ParticleMeshes.h"

namespace kb::art {
namespace {

// Darkens a floor of any colour.
constexpr Color kImprint = Hex(0x34489A, 0.22f);

}  // namespace

ParticleSystem& AddFootprints(Object& parent, const EffectStyle& style) {
    // No rate or burst is set, as each print is emitted by hand. The repeated white holds the
    // imprint at full strength before it fades out.
    return AddEffect(parent, "Footprints", style,
                     {.mesh = particles::Print(),
                      .maxParticles = 40,
                      .lifetime = {2},
                      .size = {0.7f},
                      .facing = ParticleFacing::Emitter,
                      .startColor = kImprint,
                      .colorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0)}});
}

Trail& AddStreakTrail(Object& parent, const EffectStyle& style) {
    const Color color = style.color.value_or(kCream);
    return parent.AddChild("Trail", {style.position})
        .Add<Trail>(
            {.lifetime = 0.35f, .startWidth = 0.7f * style.scale, .startColor = color, .endColor = color.WithAlpha(0)});
}

Trail& AddGroundTrail(Object& parent, const EffectStyle& style) {
    const Color color = style.color.value_or(kImprint);
    // Lifted slightly so that the flat strip does not lie in the plane of the floor and flicker
    // against it.
    return parent.AddChild("Track", {style.position + kUp * (0.06f * style.scale)})
        .Add<Trail>({.lifetime = 1.5f,
                     .startWidth = 0.5f * style.scale,
                     .endWidth = 0.35f * style.scale,
                     .startColor = color,
                     .endColor = color.WithAlpha(0),
                     .flat = true});
}

}  // namespace kb::art
