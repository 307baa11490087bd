#include "games/tap/Zuvozid/Level.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "games/tap/Zuvozid/Markers.h"
#include "games/tap/Zuvozid/Road.h"

namespace kb::Zuvozid {

void Level::OnStart() {
    floors = object().GetAllInChildren<Floor>();
}

void Level::OnFrame() {
    if (isCreated) return;
    isCreated = true;
    CreateObstaclesOnFloors();
}

void Level::DeActivateFinishLine() {
    for (const Ref<FinishCube>& finish : object().GetAllInChildren<FinishCube>(true)) {
        finish->object().SetLocalScale(0);
    }
}

void Level::CreateObstaclesOnFloors() {
    if (ObstaclePrefs.empty()) return;
    for (const Ref<Floor>& floor : floors) CreateObstaclesOn(*floor);
}

// The first stands 35 to 59 units in from the floor's start and each next 25 to 49 further on, on either road, never
// past the finish nor within 20 units of the floor's end.
void Level::CreateObstaclesOn(const Floor& floor) {
    const int attempts = random::Int(12, 17);
    const Vec3 middle = floor.MidPoint();
    const float m = middle.y;
    const render::Bounds road = floor.GetRoad(0)->collider->WorldBounds();
    const float finishX = finishPosParent->object().Child(0).Position().x;
    float b = road.high.x - 10;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Template& obstacle = random::Pick(ObstaclePrefs);
        const float d = b - static_cast<float>(random::Int(25, 50));
        if (d < finishX || d < road.low.x + 20) continue;
        const bool onUpperRoad = random::Int(0, 2) == 1;
        // In the depth of the floor's lane.
        const Ray ray{{d, m, middle.z}, onUpperRoad ? kUp : -kUp};
        if (const std::optional<Hit> hit = physics::Raycast(ray, 100, MaskOf(kRoadLayer))) {
            const Vec3 road = hit->collider->transform().Position();
            Object& placed = scene().Instantiate(obstacle, {d, road.y, road.z}, kNoRotation, object());
            if (onUpperRoad) placed.SetLocalEuler(placed.LocalEuler() + Vec3{180, 0, 0});
        }
        b = d;
    }
}

}  // namespace kb::Zuvozid
