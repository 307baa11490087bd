/*
 * Each function describes a looping effect in one set of settings and leaves scale, position and
 * colour to AddEffect. Foot dust and wake emit by distance travelled, and most others by time. The
 * stun stars instead burst one hoop mesh again and again, while a small component turns their
 * object.
 */
#include "art/effects/Streams.h"

#include "art/Palette.h"
#include "art/effects/ParticleMeshes.h"
#include "art/mesh/MeshBuilder.h"
#include "engine/base/Time.h"

namespace kb::art {
namespace {

// Turns its object 280 degrees a second about its own y axis, a full turn in about 1.3 seconds.
// Multiplying by the frame's time keeps that speed at any frame rate.
class Whirl : public Component {
    void OnFrame() override { transform().RotateLocal({0, 280 * time::Delta(), 0}); }
};

MeshPtr BuildStarHoop() {
    const MeshBuilder mesh(24);
    // Untinted keeps the hoop white, while the stars on it take the effect's colour.
    mesh.Torus(1.1f, 0.045f, Glowing(kWhite).Untinted());
    for (float heading : {0.0f, 120.0f, 240.0f}) {
        // Turning the group places each star: all three are built at z = 1.1, on the hoop's
        // radius, and end up 120 degrees apart.
        mesh.At({.euler = {0, heading, 0}})
            .Extrude(Star(0.42f, 0.2f), 0.2f, 0.06f, Glowing(kWhite, 0.7f), {{0, 0.1f, 1.1f}, {-55, 0, 0}});
    }
    return mesh.Build();
}

// Flames cool from the core outwards; a coloured fire is that colour all the way.
std::vector<Color> Cooling(const EffectStyle& style) {
    // White leaves the start colour, which AddEffect takes from the style, unchanged; the yellows
    // and reds below would tint it.
    if (style.color) return {kWhite};
    return {Hex(0xFFF09A), Hex(0xFFC52B), Hex(0xFF8526), Hex(0xFF4F2B)};
}

}  // namespace

// At 10 units a second this makes 11 puffs a second. None lives longer than 0.55 seconds, so about
// 6 exist at once, well under the limit of 16.
ParticleSystem& AddFootDust(Object& parent, const EffectStyle& style) {
    return AddEffect(parent, "FootDust", style,
                     {.mesh = particles::Puff(),
                      .loop = true,
                      .ratePerUnit = 1.1f,
                      .maxParticles = 16,
                      .radius = 0.35f,
                      .coneAngle = 60,
                      .lifetime = {0.35f, 0.55f},
                      .speed = {0.8f, 2},
                      .size = {0.6f, 1.1f},
                      .spin = {40, 140},
                      .sizeOverLife = kPopAndShrink});
}

// The flat box and the zero in speedScale keep the foam level on the water. At 10 units a second
// 50 dots appear each second and live for a second at most, so the limit of 70 matters only at
// higher speeds.
ParticleSystem& AddWake(Object& parent, const EffectStyle& style) {
    return AddEffect(parent, "Wake", style,
                     {.mesh = particles::Dot(),
                      .loop = true,
                      .ratePerUnit = 5,
                      .maxParticles = 70,
                      .box = {1.2f, 0, 0.3f},
                      .speedScale = {1, 0, 1},
                      .lifetime = {0.6f, 1},
                      .speed = {0.8f, 2},
                      .size = {0.45f, 0.95f},
                      .drag = 1.5f,
                      .palette = {kWhite, kWhite, kGlass},
                      .sizeOverLife = kPopAndShrink});
}

// The sideways acceleration bends the column towards +x: after the longest life of 1.8 seconds a
// puff has drifted 0.5 * 0.6 * 1.8 * 1.8, or nearly 1 unit.
ParticleSystem& AddSmoke(Object& parent, const EffectStyle& style) {
    return AddEffect(parent, "Smoke", style,
                     {.mesh = particles::Puff(),
                      .loop = true,
                      .rate = 9,
                      .radius = 0.25f,
                      .coneAngle = 14,
                      .lifetime = {1.3f, 1.8f},
                      .speed = {2.4f, 3.2f},
                      .size = {1.1f, 1.8f},
                      .spin = {20, 70},
                      .acceleration = {0.6f, 0, 0},
                      .palette = {Hex(0x8C7C96), Hex(0xA497AE), Hex(0xBDB4C8)},
                      .sizeOverLife = kSwellAndShrink});
}

ParticleSystem& AddFlame(Object& parent, const EffectStyle& style) {
    return AddEffect(parent, "Flame", style,
                     {.mesh = particles::Ember(),
                      .loop = true,
                      .rate = 26,
                      .radius = 0.4f,
                      .coneAngle = 12,
                      .lifetime = {0.45f, 0.7f},
                      .speed = {2, 3.2f},
                      .size = {0.9f, 1.4f},
                      .acceleration = {0, 6, 0},
                      .sizeOverLife = {0.6f, 1, 0.75f, 0.45f, 0},
                      .colorOverLife = Cooling(style)});
}

// With no acceleration or drag given, reach is speed times life, from 6 * 0.22 = 1.3 to 9 * 0.36 =
// 3.2. Changing either one changes the length of the jet.
ParticleSystem& AddExhaust(Object& parent, const EffectStyle& style) {
    return AddEffect(parent, "Exhaust", style,
                     {.mesh = particles::Dot(),
                      .loop = true,
                      .rate = 55,
                      .radius = 0.12f,
                      .direction = -kForward,
                      .coneAngle = 9,
                      .lifetime = {0.22f, 0.36f},
                      .speed = {6, 9},
                      .size = {0.7f, 1.05f},
                      .sizeOverLife = {0.7f, 1, 0.75f, 0.45f, 0},
                      .colorOverLife = Cooling(style)});
}

ParticleSystem& AddGlitter(Object& parent, const EffectStyle& style) {
    return AddEffect(parent, "Glitter", style,
                     {.mesh = particles::Twinkle(),
                      .loop = true,
                      .rate = 10,
                      .radius = 1.5f,
                      .coneAngle = 20,
                      .lifetime = {0.5f, 0.8f},
                      .speed = {0.5f, 1.5f},
                      .size = {0.6f, 1.1f},
                      .facing = ParticleFacing::Camera,
                      .palette = {Hex(0xFFD83D), Hex(0xFFF3A0), kWhite},
                      .sizeOverLife = {0, 1, 0.6f, 0}});
}

// Hoops start at 0, 0.15 and 0.3 seconds and live for 0.22, so each overlaps the next by 0.07. A
// duration longer than the lifetime would make the stars blink.
ParticleSystem& AddStunStars(Object& parent, const EffectStyle& style) {
    static const MeshPtr hoop = BuildStarHoop();
    // Each short-lived hoop is relieved by the next before it ends, so it looks like one and goes soon after Stop.
    ParticleSystem& stars = AddEffect(parent, "StunStars", style,
                                      {.mesh = hoop,
                                       .loop = true,
                                       .duration = 0.15f,
                                       .burst = 1,
                                       .followsEmitter = true,
                                       .lifetime = {0.22f},
                                       .facing = ParticleFacing::Emitter,
                                       .startColor = Hex(0xFFB02E)});
    // Live hoops turn with the object because they follow the emitter and take its facing.
    // Otherwise each new hoop would appear 280 * 0.15 = 42 degrees ahead of the last, and the
    // overlap would show.
    stars.object().Add<Whirl>();
    return stars;
}

ParticleSystem& AddSnowfall(Object& parent, const EffectStyle& style) {
    EffectStyle raised = style;
    // The box is 14 high and centred on this point, so flakes start between 2 and 16 up at a scale
    // of 1.
    raised.position.y += 9 * style.scale;
    return AddEffect(parent, "Snowfall", raised,
                     {.mesh = particles::Dot(),
                      .loop = true,
                      .rate = 20,
                      .box = {70, 14, 50},
                      .direction = {0.3f, -1, 0},
                      .coneAngle = 20,
                      .lifetime = {3, 4.5f},
                      .speed = {1.5f, 2.8f},
                      .size = {0.15f, 0.3f},
                      .sizeOverLife = {0, 1, 1, 1, 1, 1, 0}});
}

}  // namespace kb::art
