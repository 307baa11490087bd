#pragma once

#include "art/props/MovingParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::VuduriRivi {

// Lying flat with its nose along +z and its porthole up, centred on the parent; about 2.9 long.
art::Rider& AddRocketModel(Object& parent, int seat, art::Detail detail = art::Detail::Game);
// A jet out of its tail.
ParticleSystem& AddRocketJet(Object& rocket, int seat);
ParticleSystem& AddRocketBlast(Object& parent, int seat);
ParticleSystem& AddShieldSpark(Object& parent);

// A grey-brown rock: worn on the shield. Several sizes and shapes.
Template Meteor(int kind);
inline constexpr int kMeteorKinds = 3;
// A red spiked mine with a hot core: deadly at once. Its collider is a child that carries BasicBeltObject.
Template Mine();

// A shot of confetti in the seat's colour, with twinkles, for the rocket that lands on the planet.
ParticleSystem& AddFinishConfetti(Object& planet, int seat);
// The golden planet at the middle, about 5 across, with its halo.
void AddGoldenPlanet(Object& parent, art::Detail detail = art::Detail::Game);
// Deep space, far below the belts, wide enough for every screen shape.
void AddSpace(Scene& scene);
// Faint tracks where the belts run.
void AddOrbitTracks(Scene& scene, const std::vector<float>& radii);
// The launch pad in the seat's colour, with its emblem.
void AddLaunchPad(Object& parent, int seat);

}  // namespace kb::VuduriRivi
