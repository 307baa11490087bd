#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace kb::render {

// A placement as the vertex shader reads it: four texels.
struct PackedPlacement {
    std::array<Vec4, 3> rows;
    Vec3 tint;  // Linear.
    float alphaAndGlow;

    bool operator==(const PackedPlacement&) const = default;
};

// The items of one model that one call draws.
struct Batch {
    const Model* model = nullptr;
    bool faded = false;
    int firstPlacement = 0;
    int instances = 0;
    Bounds bounds;         // Of them all.
    float itemRadius = 0;  // Of the largest.
};

using Pass = std::vector<Batch>;

// A frame's items, culled, batched and put in order.
struct Passes {
    // There are no casters without `sunProjection`.
    Passes(const DrawList& list, const Mat4& viewProjection, const Mat4* sunProjection);

    Pass staticCasters;
    Pass movingCasters;
    Pass solid;
    Pass markings;  // What shows through in the scenery, which mostly lies on the floor, under everything else.
    Pass translucent;
    std::vector<PackedPlacement> placements;  // Those of the static casters come first.
    int staticCasterPlacements = 0;
};

}  // namespace kb::render
