#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

class Floor;

// One running surface. A runner stands on top of a lower road, and hangs upside down under an upper one.
class Road : public Component {
public:
    Ref<Floor> owner;
    Ref<Collider> collider;
    Vec3 standDirection = kUp;  // Down for an upper road. Nothing reads it.

    void SetStandDirection();
    // The point of its collider's box that is closest to p.
    Vec3 GetClosestPointTo(Vec3 p) const;

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

// A pair of parallel roads, a runner's way from one to the other.
class Floor : public Component {
public:
    std::vector<Ref<Road>> roads;  // 0 and 1.

    Ref<Road> GetRoad(int i) const { return roads.at(i); }
    Vec3 MidPoint() const;
    Ref<Road> GetOtherSibling(const Road& road) const;

protected:
    void OnWake() override { roads = object().GetAllInChildren<Road>(); }
};

}  // namespace kb::Zuvozid
