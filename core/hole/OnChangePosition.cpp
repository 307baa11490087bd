/*
 * Moves a hole over the ground and rebuilds the ground's mesh around it. Each physics step first
 * recuts the mesh if the transform has changed since the last cut, and then steers, so a steered
 * move reaches the mesh one step later. Trigger events switch a collider between the whole ground
 * and the cut mesh by ignoring one of the two.
 */
#include "core/hole/OnChangePosition.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace kb {
namespace {

constexpr float kSpeed = 2;
constexpr float kReach = 4.5f;
constexpr float kGrowingTime = 0.4f;

}  // namespace

Routine OnChangePosition::ScaleHole() {
    const Vec3 from = transform().LocalScale();
    for (float t = 0; t < kGrowingTime;) {
        t += time::Delta();
        // `t` ends near 0.4 rather than 1, so a scale of 1 on its way to 2 stops at about 1.4.
        transform().SetLocalScale(Lerp(from, from * 2.0f, t));
        co_await Seconds(0);
    }
}

void OnChangePosition::OnStart() {
    for (const Ref<Collider>& collider : scene().FindAll<Collider>(/*includeInactive=*/true)) {
        // Obstacles begin on the whole ground, so they ignore the cut mesh until the trigger
        // reports them.
        if (collider->object().layer == kObstaclesLayer) physics::IgnoreCollision(*collider, *generatedMeshCollider);
    }
}

void OnChangePosition::OnPhysicsStep() {
    // `cutAt_` starts empty, which differs from any matrix, so the first step always cuts.
    if (cutAt_ != transform().WorldMatrix()) CutGround();
    Steer();
}

void OnChangePosition::StandOnCutGround(Collider& other, bool cut) {
    physics::IgnoreCollision(other, *groundCollider, cut);
    physics::IgnoreCollision(other, *generatedMeshCollider, !cut);
}

void OnChangePosition::CutGround() {
    cutAt_ = transform().WorldMatrix();
    const Vec3 position = transform().Position();
    // The 2D colliders lie in the x-y plane, so the hole's z becomes their y.
    hole2DCollider->transform().SetPosition({position.x, position.z, 0});
    hole2DCollider->transform().SetLocalScale(transform().LocalScale() * initialScale);

    ground2DCollider->paths.resize(2);
    ground2DCollider->paths[1] = hole2DCollider->WorldPath(0);
    generatedMesh = ground2DCollider->CreateMesh();
    generatedMeshCollider->mesh = generatedMesh;
}

void OnChangePosition::Steer() {
    const Vec3 push{input::Axis("Horizontal"), 0, input::Axis("Vertical")};
    if (push == kZero) return;
    transform().MoveLocal(push * kSpeed * time::Delta());
    const Vec3 at = transform().Position();
    transform().SetPosition({Clamp(at.x, -kReach, kReach), at.y, Clamp(at.z, -kReach, kReach)});
}

}  // namespace kb
