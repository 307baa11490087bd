/*
 * Holds a runner in place while it touches the obstacle. Contact turns a Moving runner to Waiting
 * and stops its walk animation; losing contact turns it back to Moving, the one status in which
 * PlayerMovementController runs it. Before that, OnStart removes an obstacle that would leave no
 * way past.
 */
#include "games/tap/Zuvozid/Obstacle.h"

#include "engine/physics/Physics.h"
#include "games/tap/Zuvozid/PlayerController.h"

namespace kb::Zuvozid {

void Obstacle::OnStart() {
    if (!meshFilter) meshFilter = object().GetInChildren<MeshRenderer>();
    mesh = object().GetInChildren<MeshRenderer>();
    collider = object().Get<Collider>();
    if (IsInTheWay()) object().Destroy();
}

bool Obstacle::IsInTheWay() const {
    const Ray across{transform().Position(), transform().Up()};
    if (!physics::SphereCast(across, 10, 50, MaskOf(kRoadLayer))) return true;
    const LayerMask obstacles = MaskOf(kObstacleLayer);
    // The obstacle's own scale is the radius of the sphere: the world scale within a reach of 15,
    // the local scale within 50.
    return physics::SphereCast(across, transform().WorldScale().x, 15, obstacles) ||
           physics::SphereCast(across, transform().LocalScale().x, 50, obstacles);
}

// Only a runner that is in the race stops and goes on; one that is out or has won stays as it is.
void Obstacle::OnCollisionEnter(const Collision& collision) {
    const Ref<PlayerController> runner = collision.object->Get<PlayerController>();
    if (!runner || !runner->IsStatusEqualsTo(PlayerStatus::Moving)) return;
    runner->SetStatusTo(PlayerStatus::Waiting);
    runner->ToggleRun(false);
}

void Obstacle::OnCollisionExit(const Collision& collision) {
    const Ref<PlayerController> runner = collision.object->Get<PlayerController>();
    if (!runner || !runner->IsStatusEqualsTo(PlayerStatus::Waiting)) return;
    runner->SetStatusTo(PlayerStatus::Moving);
    runner->ToggleRun(true);
}

}  // namespace kb::Zuvozid
