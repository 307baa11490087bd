#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "games/arena/RuzivIvezad/Bus.h"

namespace kb::RuzivIvezad {

// A car is about 3.2 wide, 3 tall and 5.3 long, and a bus 4.8 wide, 5.8 tall and 9.5 long.
inline constexpr float kCarScale = 2.2f;
inline constexpr float kBusScale = 3.4f;

// A car of that colour that faces along +x and drives on the street's lanes. A police car also has its siren and a
// light that pulses blue.
Template CarTemplate(Color color, bool police = false);

// Flies over the street from `from` to `to` at a steady pace, drops a crate somewhere between the two within
// `dropRange` of the middle, and then leaves.
struct Flight {
    Vec3 from;
    Vec3 to;
    float seconds = 6;
    float dropRange = 12;  // Along x.
};
Template HelicopterTemplate(Color color, const Flight& flight);

// A pickup that lasts 3.5 s on the ground: fast traffic in green, slow traffic in red.
Template PickupTemplate(bool fast);

// The bus, with its door, paint, lights, smoke, puff and pointer. It stands facing +x, door towards -z.
Bus& AddBusModel(Scene& scene, const Pose& pose);

ParticleSystem& AddCrashBurst(Object& slot);
ParticleSystem& AddDeathCloud(Object& slot);

}  // namespace kb::RuzivIvezad
