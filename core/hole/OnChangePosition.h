#pragma once

#include <optional>

#include "core/hole/PolygonCollider2D.h"
#include "engine/physics/Collider.h"

namespace kb {

// The things that can fall into the hole.
inline constexpr int kObstaclesLayer = 9;

struct HoleSettings {
    Ref<PolygonCollider2D> hole2DCollider;
    Ref<PolygonCollider2D> ground2DCollider;
    Ref<MeshCollider> generatedMeshCollider;
    Ref<Collider> groundCollider;
    float initialScale = 0.5f;
};

// A hole that the keys steer over the ground. Whatever is inside the trigger on its object stands on a copy of the
// ground with the hole cut out; everything else stands on the whole ground.
class OnChangePosition : public ComponentWith<HoleSettings> {
public:
    // Grows it to about 1.4 times its size.
    Routine ScaleHole();

    void OnTriggerEnter(Collider& other) override { StandOnCutGround(other, true); }
    void OnTriggerExit(Collider& other) override { StandOnCutGround(other, false); }

    MeshPtr generatedMesh;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void StandOnCutGround(Collider& other, bool cut);
    void CutGround();
    void Steer();

    std::optional<Mat4> cutAt_;
};

}  // namespace kb
