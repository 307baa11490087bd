/*
 * Keeps one Model for each distinct list of parts: Get finds or builds it and resets its idle
 * count, and Sweep erases what has died or gone unused.
 */
#include "engine/render/ModelCache.h"

#include <algorithm>

namespace kb::render {
namespace {

constexpr int kLongestIdle = 300;

}  // namespace

const Model& ModelCache::Get(const std::vector<Part>& parts) {
    Entry& entry = entries_.try_emplace(parts, parts).first->second;
    entry.idleFrames = 0;
    return entry.model;
}

void ModelCache::Sweep() {
    for (auto place = entries_.begin(); place != entries_.end();) {
        auto& [parts, entry] = *place;
        const bool dead = std::any_of(parts.begin(), parts.end(), [](const Part& part) { return part.mesh.expired(); });
        // A group goes at the 301st sweep in a row without a Get; a single mesh's model stays as
        // long as its mesh.
        const bool idle = parts.size() > 1 && ++entry.idleFrames > kLongestIdle;
        place = dead || idle ? entries_.erase(place) : std::next(place);
    }
}

}  // namespace kb::render
