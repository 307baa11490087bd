/*
 * Turns the switches of a component and its object into wake, enable and disable callbacks. Settle
 * and SetEnabled compare what the flags now call for with what was last reported. Each flag is
 * stored before its callback runs, so a callback that re-enters finds nothing left to do.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace kb {

Object& Component::object() const {
    if (!object_) throw std::logic_error("asked for the object of a component that is in no scene");
    return *object_;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    EnableOrDisableIfDue();
}

void Component::Remove() {
    scene().ScheduleRemoval(*this);
}

void Component::Settle(const std::vector<Component*>& components) {
    for (Component* component : components) component->WakeIfDue();
    for (Component* component : components) component->EnableOrDisableIfDue();
}

void Component::WakeIfDue() {
    if (awake_ || !built_ || dying_ || !object_->IsActive()) return;
    awake_ = true;
    Guarded([this] { OnWake(); });
}

void Component::EnableOrDisableIfDue() {
    const bool live = awake_ && enabled_ && !dying_ && object_->IsActive();
    if (live == live_) return;
    live_ = live;
    // Dropped before OnDisable, so nothing raised there reaches this component's own handlers.
    if (!live) subscriptions_.clear();
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace kb
