/*
 * Sets up the one-shot particle effects, each from plain settings and a few shared recipes. An Add
 * function creates the main system under the parent, hangs further layers on it where the effect
 * needs them, and returns the main system. The caller's style goes along to each layer, so they
 * agree in scale. Much of the look rests on drag: a particle that starts at some speed comes to
 * rest after about speed divided by drag, which fixes how far a burst reaches.
 */
#include "art/effects/Bursts.h"

#include "art/Palette.h"
#include "art/effects/ParticleMeshes.h"

namespace kb::art {
namespace {

constexpr Color kGold = Hex(0xFFD83D);
constexpr Color kPaleGold = Hex(0xFFF3A0);
constexpr Vec3 kOffTheGround{0, 0.08f, 0};

// The size curve ends at 1, so width is the size that the ring has at the end. It grows fast at
// first and then slows. Only the last colour is transparent, so the ring stays solid until late
// and then fades.
ParticleSettings RingOf(float width, float seconds) {
    return {.mesh = particles::Ring(),
            .burst = 1,
            .lifetime = {seconds},
            .size = {width},
            .facing = ParticleFacing::Emitter,
            .sizeOverLife = {0.2f, 0.6f, 0.82f, 0.94f, 1},
            .colorOverLife = {kWhite, kWhite, kWhite, kWhite.WithAlpha(0)}};
}

ParticleSettings Twinkles(int count, Spread speed, std::vector<Color> palette) {
    // The size rises to its full value twice, which makes each one flicker before it vanishes.
    return {.mesh = particles::Twinkle(),
            .burst = count,
            .radius = 0.4f,
            .lifetime = {0.45f, 0.8f},
            .speed = speed,
            .size = {0.6f, 1.2f},
            .spin = {-120, 120},
            .facing = ParticleFacing::Camera,
            .drag = 4,
            .palette = std::move(palette),
            .sizeOverLife = {0.3f, 1, 0.7f, 1, 0.6f, 0}};
}

// One shell of a fireball: balls that rush out to about `reach` and hang there.
ParticleSettings Flames(int count, float reach, Spread size, Spread lifetime, std::vector<Color> palette) {
    constexpr float kDrag = 10;
    // With a reach of 1.8 the speeds run from 14.4 to 20.7, and divided by the drag of 10 that
    // gives distances of 1.44 to 2.07. Since the speed is derived from kDrag, the drag can change
    // without moving the shell's edge. Upwards the speed is cut to 0.55, which makes the ball
    // flatter than it is wide.
    return {.mesh = particles::Ember(),
            .burst = count,
            .speedScale = {1, 0.55f, 1},
            .lifetime = lifetime,
            .speed = {reach * kDrag * 0.8f, reach * kDrag * 1.15f},
            .size = size,
            .acceleration = {0, 6, 0},
            .drag = kDrag,
            .palette = std::move(palette),
            .sizeOverLife = kPopAndShrink};
}

}  // namespace

ParticleSystem& AddDust(Object& parent, const EffectStyle& style) {
    // Spreads low and wide: vertical speed is cut to a tenth, while 10 to 13 sideways at a drag of
    // 5 carries a puff about 2 to 2.6. The upward acceleration then lifts it slowly, towards 8 / 5
    // = 1.6 a second.
    return AddEffect(parent, "Dust", style,
                     {.mesh = particles::Puff(),
                      .burst = 13,
                      .radius = 0.3f,
                      .speedScale = {1, 0.1f, 1},
                      .lifetime = {0.4f, 0.65f},
                      .speed = {10, 13},
                      .size = {0.9f, 1.5f},
                      .spin = {40, 140},
                      .acceleration = {0, 8, 0},
                      .drag = 5,
                      .sizeOverLife = kPopAndShrink});
}

ParticleSystem& AddPoof(Object& parent, const EffectStyle& style) {
    ParticleSystem& poof = AddEffect(parent, "Poof", style,
                                     {.mesh = particles::Puff(),
                                      .burst = 11,
                                      .radius = 0.4f,
                                      .lifetime = {0.45f, 0.75f},
                                      .speed = {6, 10},
                                      .size = {1.3f, 2.2f},
                                      .spin = {40, 140},
                                      .acceleration = {0, 7, 0},
                                      .drag = 7,
                                      .sizeOverLife = kPopAndShrink});
    // The specks start faster than the puffs and have less drag, so they break out of the cloud.
    // Without a colour in the style they are white.
    AddLayer(poof, "Specks", style,
             {.mesh = particles::Dot(),
              .burst = 12,
              .lifetime = {0.4f, 0.7f},
              .speed = {9, 14},
              .size = {0.25f, 0.45f},
              .drag = 4,
              .startColor = style.color.value_or(kWhite),
              .sizeOverLife = kHoldAndShrink});
    return poof;
}

ParticleSystem& AddSparks(Object& parent, const EffectStyle& style) {
    // Facing along the velocity keeps each streak in line with its path, also when the downward
    // pull bends it. A spin would have no place here.
    return AddEffect(parent, "Sparks", style,
                     {.mesh = particles::Streak(),
                      .burst = 16,
                      .lifetime = {0.25f, 0.45f},
                      .speed = {8, 15},
                      .size = {0.7f, 1.3f},
                      .facing = ParticleFacing::Velocity,
                      .acceleration = {0, -10, 0},
                      .drag = 4,
                      .palette = {kGold, kOrange, kPaleGold},
                      .sizeOverLife = {1, 1, 0.7f, 0}});
}

ParticleSystem& AddHitStar(Object& parent, const EffectStyle& style) {
    // One large star that stays where it is, as it gets no speed. Its spin range lies on both
    // sides of zero, so it may turn either way.
    ParticleSystem& star = AddEffect(parent, "HitStar", style,
                                     {.mesh = particles::FiveStar(),
                                      .burst = 1,
                                      .lifetime = {0.28f},
                                      .size = {3},
                                      .spin = {-200, 200},
                                      .facing = ParticleFacing::Camera,
                                      .startColor = kGold,
                                      .sizeOverLife = {0.4f, 1.1f, 1, 0.7f, 0}});
    // These live for 0.4 to 0.6 seconds against the large star's 0.28, so they are still flying
    // when it has gone.
    AddLayer(star, "SmallStars", style,
             {.mesh = particles::FiveStar(),
              .burst = 7,
              .lifetime = {0.4f, 0.6f},
              .speed = {11, 15},
              .size = {0.6f, 1},
              .spin = {-400, 400},
              .facing = ParticleFacing::Camera,
              .drag = 5,
              .palette = {kOrange, kGold, kWhite},
              .sizeOverLife = kHoldAndShrink});
    return star;
}

ParticleSystem& AddExplosion(Object& parent, const EffectStyle& style) {
    // The hotter shells sit nearer a camera above or in front, so that they show through the cooler ones.
    constexpr Vec3 kInward{0, 0.7f, -0.5f};
    // The outermost and coolest shell, and the system on which the other layers hang. From here
    // inwards the reach falls from 1.8 to 1.1 and 0.45 and the lives get shorter, so the bright
    // middle goes out first.
    ParticleSystem& blast = AddEffect(parent, "Explosion", style,
                                      Flames(13, 1.8f, {1.8f, 2.5f}, {0.55f, 0.7f}, {Hex(0xFF5A2B), Hex(0xFF7626)}));
    AddLayer(blast, "Fire", style, Flames(8, 1.1f, {1.6f, 2.2f}, {0.5f, 0.6f}, {Hex(0xFFB52B)}), kInward * 1.2f);
    // Lies nearly twice as far along kInward as the layer before, at about {0, 1.61, -1.15}, so it
    // stays in front of both other shells.
    AddLayer(blast, "Core", style, Flames(4, 0.45f, {1.1f, 1.6f}, {0.4f, 0.5f}, {Hex(0xFFEE7A)}), kInward * 2.3f);

    // Borrows the motion of a flame shell but reaches 2.9, beyond the fire, and lives longer, so
    // it remains when the flames are gone. The lines below flatten its spread and make it rise
    // faster.
    ParticleSettings smoke = Flames(11, 2.9f, {0.8f, 1.6f}, {0.8f, 1.1f}, {Hex(0x7A6684), Hex(0x93809C)});
    smoke.mesh = particles::Ball();
    smoke.speedScale.y = 0.3f;
    smoke.acceleration.y = 10;
    smoke.sizeOverLife = kSwellAndShrink;
    AddLayer(blast, "Smoke", style, smoke);

    AddLayer(blast, "Flash", style,
             {.mesh = particles::Flash(),
              .burst = 1,
              .lifetime = {0.32f},
              .size = {9},
              .facing = ParticleFacing::Emitter,
              .startColor = kCream,
              .sizeOverLife = {0.4f, 1, 0.95f, 0.75f, 0.2f}},
             kOffTheGround);
    // Twice as high as the flash, 0.16 against 0.08. Both lie flat, and the gap keeps them from
    // sharing a plane and flickering through each other.
    AddLayer(blast, "Ring", style, RingOf(9, 0.45f), kOffTheGround * 2.0f);
    AddLayer(blast, "Twinkles", style, Twinkles(10, {14, 19}, {kWhite, kOrange}), kUp);
    return blast;
}

ParticleSystem& AddSplash(Object& parent, const EffectStyle& style) {
    // The style's colour is lightened for the foam, and without one the foam is white. The dust
    // and the ripple share it.
    const Color foam = style.color ? Mix(*style.color, kWhite, 0.35f) : kWhite;
    // The pull of 32 sets the timing: a drop thrown straight up at 14 climbs about 3 and is back
    // after 2 * 14 / 32 = 0.875 seconds, close to the longest life of 0.85. Change speed, pull and
    // life together.
    ParticleSystem& splash = AddEffect(parent, "Splash", style,
                                       {.mesh = particles::Dot(),
                                        .burst = 24,
                                        .radius = 0.5f,
                                        .coneAngle = 32,
                                        .lifetime = {0.55f, 0.85f},
                                        .speed = {7, 14},
                                        .size = {0.35f, 0.8f},
                                        .acceleration = {0, -32, 0},
                                        .palette = {kWhite, kGlass, Hex(0x7FDCF7)},
                                        .sizeOverLife = kHoldAndShrink});
    // A complete effect of its own under the splash's object, so it has to be told whether to play
    // on waking. The position is left out, since that object is already its parent.
    AddDust(splash.object(), {.scale = style.scale * 0.85f, .color = foam, .playOnWake = style.playOnWake});
    // The colour is set on what AddLayer returns, because RingOf takes none.
    AddLayer(splash, "Ripple", style, RingOf(5.5f, 0.8f), kOffTheGround).startColor = foam;
    return splash;
}

ParticleSystem& AddFeathers(Object& parent, const EffectStyle& style) {
    // A weak pull against a drag of 4 lets the fall settle at about 5 / 4 = 1.25 a second, so the
    // feathers float down.
    return AddEffect(parent, "Feathers", style,
                     {.mesh = particles::Feather(),
                      .burst = 12,
                      .radius = 0.4f,
                      .coneAngle = 95,
                      .lifetime = {1, 1.6f},
                      .speed = {6, 11},
                      .size = {0.8f, 1.2f},
                      .spin = {120, 320},
                      .acceleration = {0, -5, 0},
                      .drag = 4,
                      .palette = {kWhite, kCream, Hex(0xFFE066)},
                      .sizeOverLife = kHoldAndShrink});
}

ParticleSystem& AddDebris(Object& parent, const EffectStyle& style) {
    // Little drag and a pull of 30 make the chips fly in heavy arcs. Their fall would level off
    // only at 30 / 0.5 = 60 a second, far beyond what they reach in a life of 0.85.
    return AddEffect(parent, "Debris", style,
                     {.mesh = particles::Chip(),
                      .burst = 14,
                      .radius = 0.6f,
                      .coneAngle = 50,
                      .lifetime = {0.6f, 0.85f},
                      .speed = {8, 13},
                      .size = {0.5f, 1.1f},
                      .spin = {300, 700},
                      .acceleration = {0, -30, 0},
                      .drag = 0.5f,
                      .palette = {Hex(0xEDB066), Hex(0xC27F40)},
                      .sizeOverLife = kHoldAndShrink});
}

ParticleSystem& AddSparkle(Object& parent, const EffectStyle& style) {
    // The same twinkles as in the explosion, but at 4 to 9 instead of 14 to 19. At a drag of 4
    // they stay within about 2.25, plus the starting radius.
    return AddEffect(parent, "Sparkle", style, Twinkles(12, {4, 9}, {kGold, kPaleGold, kWhite}));
}

ParticleSystem& AddShockRing(Object& parent, const EffectStyle& style) {
    // A copy, as the caller's style is const and must keep its position.
    EffectStyle raised = style;
    // Lifts the ring off the ground in step with its size, so a scale of 2 raises it by 0.16. The
    // layers of the explosion pass their offsets without this factor.
    raised.position += kOffTheGround * style.scale;
    return AddEffect(parent, "ShockRing", raised, RingOf(7, 0.45f));
}

}  // namespace kb::art
