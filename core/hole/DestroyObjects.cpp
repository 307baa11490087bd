/*
 * Destroys whatever hits it, adds a point for each collision and starts the hole's growth at every
 * fifth point.
 */
#include "core/hole/DestroyObjects.h"

#include <fmt/core.h>

#include "engine/scene/Scenes.h"

namespace kb {
namespace {

constexpr int kPointsToGrow = 5;

}  // namespace

void DestroyObjects::Reload() {
    scenes::Load(0);
}

void DestroyObjects::OnCollisionEnter(const Collision& collision) {
    collision.object->Destroy();
    score->text = fmt::format("SCORE: {}", ++s);
    // `s` has already been raised here, so growth starts at 5, 10 and so on, never at 0.
    if (s % kPointsToGrow == 0) StartRoutine(holeScript->ScaleHole());
}

}  // namespace kb
