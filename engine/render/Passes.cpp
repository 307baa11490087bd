/*
 * Turns the draw list into batches that index one shared array of packed placements. Items are
 * culled against the sun's frustum and the camera's, split by kind, and grouped by model and
 * fadedness. The order of the calls in the constructor matters: each call to BatchUp appends to
 * the same array, so the static casters must go first for `staticCasterPlacements` to count just
 * theirs.
 */
#include "engine/render/Passes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace kb::render {
namespace {

using Items = std::vector<const Item*>;

// Puts glow and alpha into one float. Glow is the whole part, from 0 to 255, and alpha is halved
// so that even 1 cannot carry into it: a glow of 0.5 and an alpha of 1 give 128 + 0.5 = 128.5. The
// last matrix row is dropped, as an affine matrix has 0, 0, 0, 1 there.
PackedPlacement Pack(const Placement& placement) {
    const Mat4 rows = glm::transpose(placement.matrix);
    const float glowSteps = std::round(Clamp01(placement.glow) * 255);
    return {{rows[0], rows[1], rows[2]}, ToLinear(placement.color), glowSteps + Clamp01(placement.color.a) / 2};
}

template <class Wanted>
Items Select(const Items& items, Wanted wanted) {
    Items selected;
    std::copy_if(items.begin(), items.end(), std::back_inserter(selected), wanted);
    return selected;
}

Items Within(const DrawList& list, const Frustum& frustum) {
    Items inside;
    for (const Item& item : list.Items()) {
        if (frustum.Touches(item.bounds)) inside.push_back(&item);
    }
    return inside;
}

void SortNearestFirst(Items& items, const Mat4& viewProjection) {
    // Row 2 gives clip-space z. Its constant term is left out, as it shifts all items alike and
    // cannot change their order.
    const Vec3 ahead{glm::transpose(viewProjection)[2]};
    std::stable_sort(items.begin(), items.end(), [&](const Item* a, const Item* b) {
        return Dot(a->bounds.Centre(), ahead) < Dot(b->bounds.Centre(), ahead);
    });
}

// Batches stand in the order of their first items, and keep the order of the items within them.
Pass BatchUp(const Items& items, const DrawList& list, std::vector<PackedPlacement>& placements) {
    std::vector<Items> alike;
    for (const Item* item : items) {
        const auto found = std::find_if(alike.begin(), alike.end(), [&](const Items& others) {
            return others[0]->model == item->model && others[0]->faded == item->faded;
        });
        (found != alike.end() ? *found : alike.emplace_back()).push_back(item);
    }
    Pass pass;
    for (const Items& members : alike) {
        Batch batch{.model = members[0]->model,
                    .faded = members[0]->faded,
                    .firstPlacement = static_cast<int>(placements.size()),
                    .instances = static_cast<int>(members.size())};
        // Parts are the inner loop, so part p of instance i lies at firstPlacement + i *
        // PartCount() + p. Three items with two parts each take six placements.
        for (const Item* item : members) {
            batch.bounds.Include(item->bounds);
            batch.itemRadius = std::max(batch.itemRadius, item->bounds.Radius());
            for (int part = 0; part < batch.model->PartCount(); ++part) {
                placements.push_back(Pack(list.PlacementOf(*item, part)));
            }
        }
        pass.push_back(batch);
    }
    return pass;
}

bool IsStatic(const Item* item) {
    return item->isStatic;
}

}  // namespace

Passes::Passes(const DrawList& list, const Mat4& viewProjection, const Mat4* sunProjection) {
    const auto batch = [&](const Items& items) { return BatchUp(items, list, placements); };
    if (sunProjection) {
        const Items casters = Select(Within(list, Frustum(*sunProjection)), std::mem_fn(&Item::castsShadow));
        staticCasters = batch(Select(casters, IsStatic));
        staticCasterPlacements = static_cast<int>(placements.size());
        movingCasters = batch(Select(casters, std::not_fn(IsStatic)));
    }

    // An item with both solid and translucent geometry goes into both `seen` selections below,
    // while a faded one counts as translucent only. Sorting the solid batches afterwards is
    // harmless, since each carries the index of its own placements.
    Items seen = Within(list, Frustum(viewProjection));
    SortNearestFirst(seen, viewProjection);
    solid = batch(Select(seen, [](const Item* item) { return !item->faded && item->model->Solid().Count() > 0; }));
    // Small things stand on large ones, whichever centre is nearer, and what is covered is not shaded.
    std::stable_sort(solid.begin(), solid.end(),
                     [](const Batch& a, const Batch& b) { return a.itemRadius < b.itemRadius; });

    Items clear = Select(seen, [](const Item* item) { return item->faded || item->model->Translucent().Count() > 0; });
    // Blending needs the farthest first.
    std::reverse(clear.begin(), clear.end());
    markings = batch(Select(clear, IsStatic));
    translucent = batch(Select(clear, std::not_fn(IsStatic)));
}

}  // namespace kb::render
