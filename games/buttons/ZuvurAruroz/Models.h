#pragma once

#include "art/mesh/Assembler.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::ZuvurAruroz {

// What a ship is made of, for its rules.
struct ShipParts {
    Ref<Object> body;                  // The visible ship, its slot's first child.
    Ref<Object> thrusters;             // The jets, which the rules play while it drives.
    std::vector<Ref<Object>> muzzles;  // One at each wing's gun.
    Ref<Object> octoMuzzles;           // Eight children in a ring around it.
};
// The seat's ship, lying flat with its nose along +z and its pilot looking up.
ShipParts AddShipModel(Object& slot, int seat, art::Detail detail = art::Detail::Game);

// A glowing shot in the seat's colour.
void AddBulletModel(Object& bullet, int seat);
// The pickup that fires five rounds ahead: two shells on an orange badge.
void AddDoubleFireModel(Object& pickup);
// The pickup that fires all round: a spiked star on a violet badge.
void AddOctoFireModel(Object& pickup);

// A fireball with debris in the seat's colour, played by the rules.
void AddShipBlast(Object& blast, int seat);
// Sparks where two ships clash.
ParticleSystem& AddClashSparks(Object& parent);

// Deep space below the ships, with nebulae and planets, reaching past every edge of every screen shape.
void AddSpace(Scene& scene);

}  // namespace kb::ZuvurAruroz
