/*
 * Gathers quads into batches without changing what covers what. Add bounds them in normalised
 * device coordinates, and BatchFor uses the boxes to tell which batches they may join.
 */
#include "engine/ui/paint/DrawList.h"

#include <algorithm>

namespace kb::ui {
namespace {

constexpr DrawList::Box kWholeScreen{{-1, -1}, {1, 1}};

DrawList::Box BoxAround(const std::vector<Quad>& quads) {
    DrawList::Box box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            // Dividing by such a w would give a false box. The whole screen is the cautious
            // choice: nothing is reordered past it.
            if (vertex.clip.w <= 0) return kWholeScreen;
            box.low = glm::min(box.low, Vec2(vertex.clip) / vertex.clip.w);
            box.high = glm::max(box.high, Vec2(vertex.clip) / vertex.clip.w);
        }
    }
    return box;
}

}  // namespace

bool DrawList::Box::Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
}

void DrawList::Add(const Brush& brush, const std::vector<Quad>& quads) {
    const Box box = BoxAround(quads);
    if (!box.Overlaps(kWholeScreen)) return;
    Batch& batch = BatchFor(brush, box);
    batch.boxes.push_back(box);
    for (const Quad& quad : quads) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) batch.triangles.push_back(quad[corner]);
    }
}

// The earliest that will do, which leaves the most room for what comes on top of it.
DrawList::Batch& DrawList::BatchFor(const Brush& brush, const Box& box) {
    Batch* earliest = nullptr;
    const auto isInTheWay = [&](const Box& other) { return other.Overlaps(box); };
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        // Tested before the overlap, because joining a batch that lies in the way still draws on
        // top of it. Going further back would not.
        if (batch->brush == brush) earliest = &*batch;
        if (std::any_of(batch->boxes.begin(), batch->boxes.end(), isInTheWay)) break;
    }
    return earliest ? *earliest : batches_.emplace_back(Batch{.brush = brush});
}

}  // namespace kb::ui
