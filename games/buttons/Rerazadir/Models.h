#pragma once

#include <vector>

#include "art/mesh/Assembler.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::Rerazadir {

// What a helicopter is made of, for its rules. All are below the slot, whose origin is the cabin's middle; the nose
// points along the slot's -x.
struct HeliParts {
    Ref<Object> meshBody;  // What blinks; it carries `win`.
    Ref<Animator> win;     // Disabled: a happy loop while "win" is set.
    Ref<ParticleSystem> tailSmoke;
    Ref<Object> explosion;       // The big blast's systems,
    Ref<Object> smallExplosion;  // and the small one's.
    Ref<Object> fallSmoke;       // Switched off; it smokes while on.
    Ref<Object> halo;            // The seat's glow behind it.
    Ref<Object> muzzle;          // At the nose.
    Ref<Object> octoPoints;      // A ring of eight points around it, each turned so that a shot's -y points out.
};
HeliParts AddHeliModel(Object& slot, int seat, art::Detail detail = art::Detail::Game);

// What a shot is made of, for its rules. Its first three particle systems come first, in this order.
struct ShotParts {
    Ref<Object> body;   // The glowing ball.
    Ref<Object> trail;  // The streak behind it.
    Ref<Object> spark;  // Switched off; it bursts when switched on.
};
ShotParts AddShotModel(Object& shot);

// Items, about 1.3 across, spinning gently.
void AddWeaponBrickModel(Object& item);
void AddOctoItemModel(Object& item);

// The storm clouds at the top, the spiky sea at the bottom and the sky between, as wide as kSceneryHalfWidth.
void AddSky(Scene& scene);

// Switched off; shells in the colour burst all over the sky while on.
Object& AddFireworksModel(Scene& scene, std::string name, Color color);

}  // namespace kb::Rerazadir
