#pragma once

#include "art/props/MovingParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::ReriDizi {

// A boat of kBoatSize that heads along +x and rocks on the water.
art::Rider& AddRacingBoat(Object& parent, int seat, art::Detail detail = art::Detail::Game);
ParticleSystem& AddBoatWake(Object& boat);
// Switched off at first.
ParticleSystem& AddCrashSplash(Object& boat);
Template BoatExplosion(int seat);

// These two go off for as long as they are switched on.
Object& AddLaneConfetti(Object& parent, int seat);
Object& AddHarbourFireworks(Object& parent, float x);

}  // namespace kb::ReriDizi
