/*
 * Makes confetti and fireworks from two base recipes, which the public functions copy and adjust
 * before handing them to AddEffect or AddLayer. Each shell carries a crackle as a layer of its
 * own, and the looping show is a parent effect with one shell layer for each seat.
 */
#include "art/effects/Festive.h"

#include "art/Palette.h"
#include "art/effects/ParticleMeshes.h"

namespace kb::art {
namespace {

std::vector<Color> PartyColors() {
    return {kSeats[0].color, kSeats[1].color, kSeats[2].color, kSeats[3].color, Hex(0xFF7FD0), kOrange};
}

// Leaves out burst, rate and speed, so each caller must add what it needs for a shot or for rain.
ParticleSettings Confetti() {
    return {.mesh = particles::Paper(),
            .maxParticles = 300,
            .lifetime = {2.2f, 3.2f},
            .size = {0.4f, 0.65f},
            .spin = {250, 600},
            .acceleration = {0, -8, 0},
            .drag = 2.5f,
            .palette = PartyColors(),
            .sizeOverLife = {1, 1, 1, 1, 1, 1, 1, 0}};
}

ParticleSettings Shell() {
    return {.mesh = particles::Streak(),
            .burst = 44,
            .lifetime = {0.75f, 1},
            .speed = {12, 14},
            .size = {1, 1.4f},
            .facing = ParticleFacing::Velocity,
            .acceleration = {0, -3, 0},
            .drag = 3.2f,
            .palette = PartyColors(),
            .sizeOverLife = kHoldAndShrink};
}

// The glitter that hangs inside a shell, as often as the shell bursts.
void AddCrackle(ParticleSystem& shell, const EffectStyle& style) {
    // The shell's loop and duration are read once, here, so they must be final before this call; a
    // later change to the shell's loop does not reach its crackle.
    AddLayer(shell, "Crackle", style,
             {.mesh = particles::Twinkle(),
              .loop = shell.loop,
              .duration = shell.duration,
              .burst = 14,
              .lifetime = {0.8f, 1.2f},
              .speed = {4, 9},
              .size = {0.6f, 1},
              .facing = ParticleFacing::Camera,
              .acceleration = {0, -3, 0},
              .drag = 3.2f,
              .palette = {kWhite, Hex(0xFFF3A0)},
              .sizeOverLife = {1.4f, 0.5f, 1, 0.4f, 1, 0.3f, 0.7f, 0}});
}

}  // namespace

ParticleSystem& AddConfetti(Object& parent, const EffectStyle& style) {
    ParticleSettings shot = Confetti();
    shot.burst = 80;
    shot.coneAngle = 38;
    shot.speed = {10, 25};
    return AddEffect(parent, "Confetti", style, shot);
}

ParticleSystem& AddConfettiRain(Object& parent, const EffectStyle& style) {
    ParticleSettings rain = Confetti();
    rain.loop = true;
    rain.rate = 60;
    rain.box = {20, 3, 14};
    rain.speed = {1, 4};
    // Rain appears in mid-air, so its pieces grow from nothing instead of popping into view.
    rain.sizeOverLife.front() = 0;
    EffectStyle raised = style;
    // AddEffect does not scale a style's position, so the height is scaled here: at a scale of 2
    // the rain starts 20 up.
    raised.position.y += 10 * style.scale;
    return AddEffect(parent, "ConfettiRain", raised, rain);
}

ParticleSystem& AddFirework(Object& parent, const EffectStyle& style) {
    ParticleSystem& shell = AddEffect(parent, "Firework", style, Shell());
    AddCrackle(shell, style);
    return shell;
}

ParticleSystem& AddFireworks(Object& parent, const EffectStyle& style) {
    struct Battery {
        Vec3 position;
        float period;  // They all differ, so that the shells fall out of step.
    };
    constexpr Battery kBatteries[] = {
        {{-7, 5, 1}, 1.1f}, {{6.5f, 6, -1}, 1.45f}, {{-2, 8, 4}, 1.8f}, {{3, 7, 5}, 2.3f}};

    ParticleSystem& show = AddEffect(parent, "Fireworks", style, {.mesh = particles::Streak(), .loop = true});
    // Needs a battery for every seat, since kSeatCount is the limit of an index into kBatteries.
    for (int i = 0; i < kSeatCount; ++i) {
        ParticleSettings settings = Shell();
        settings.loop = true;
        settings.duration = kBatteries[i].period;
        // AddLayer passes no colour on, so the style's colour has to go in through the palette.
        settings.palette = {style.color.value_or(kSeats[i].color)};
        // The crackle hangs below its shell, not below the show, so it bursts at the same place
        // and with the same period, 1.1 for the first battery.
        AddCrackle(AddLayer(show, "Shell", style, settings, kBatteries[i].position), style);
    }
    return show;
}

}  // namespace kb::art
