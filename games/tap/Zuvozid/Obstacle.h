#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

// Stops a runner that walks into it, until its player flips it to the other road.
class Obstacle : public Component {
public:
    Ref<MeshRenderer> meshFilter;
    Ref<MeshRenderer> mesh;
    Ref<Collider> collider;
    // Not read.
    Vec3 upRot = kZero;
    Vec3 downRot = kZero;
    float zPosition = -2;
    float yPositionoffset = -2;

    // True if it has no road across from it, or another obstacle faces it across the floor: either would leave a
    // runner nowhere to go.
    bool IsInTheWay() const;

protected:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

}  // namespace kb::Zuvozid
