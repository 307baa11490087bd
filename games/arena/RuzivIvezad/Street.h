#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kb::RuzivIvezad {

// The street runs along x, with its lanes between the two pavements.
struct StreetPlan {
    float halfLength = 90;     // Of the drawn road, well past the screen's edges.
    std::vector<float> lanes;  // Their middles along z, the near one first.
    float laneWidth = 5;
    float nearKerb = -10;  // z of the near pavement's edge.
    float farKerb = 10;
    float pavementDepth = 8;
};

// The road, its markings, the pavements and the town behind them.
void AddStreet(Scene& scene, const StreetPlan& plan);

// Street lights along both kerbs. Returns the lamps, which the traffic phases blink in order.
std::vector<Ref<Object>> AddStreetLights(Scene& scene, const StreetPlan& plan);

}  // namespace kb::RuzivIvezad
