/*
 * Lets a flip find the road across and the point to land on. A Floor collects its roads in OnWake,
 * and they must be there before Road::OnStart asks for the sibling.
 */
#include "games/tap/Zuvozid/Road.h"

#include "games/tap/Zuvozid/PlayerController.h"

namespace kb::Zuvozid {

void Road::OnStart() {
    owner = object().GetInParents<Floor>();
    collider = object().Get<Collider>();
    SetStandDirection();
}

void Road::SetStandDirection() {
    const Road& other = *owner->GetOtherSibling(*this);
    standDirection = other.transform().Position().y < transform().Position().y ? -kUp : kUp;
}

Vec3 Road::GetClosestPointTo(Vec3 p) const {
    const render::Bounds bounds = collider->WorldBounds();
    // Each axis is clamped on its own: one already within the box stays, so a runner level with
    // the road keeps its x and z and changes only its height.
    return glm::clamp(p, bounds.low, bounds.high);
}

void Road::OnTriggerEnter(Collider& other) {
    if (const Ref<PlayerController> runner = other.BodyObject().Get<PlayerController>()) runner->currentRoad = this;
}

Vec3 Floor::MidPoint() const {
    return (roads.at(0)->transform().Position() + roads.at(1)->transform().Position()) / 2.0f;
}

Ref<Road> Floor::GetOtherSibling(const Road& road) const {
    // Whatever is not road 0 gets road 0, so pass only a road of this floor.
    return &road == roads.at(0).Get() ? roads.at(1) : roads.at(0);
}

}  // namespace kb::Zuvozid
