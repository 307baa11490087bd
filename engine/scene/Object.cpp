/*
 * Keeps the object tree and the active state that follows from it. Switching an object or moving
 * it to another parent recomputes `active_` downwards, gathers the components it touched, and only
 * then lets Component::Settle run their callbacks. Creation, destruction and component
 * registration pass through to the scene.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace kb {

Object::Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {}

Object::~Object() = default;

std::string Object::Path() const {
    return parent_ ? Parent()->Path() + "/" + name : name;
}

void Object::SetActive(bool on) {
    switchedOn_ = on;
    RefreshActive();
}

void Object::Destroy(float afterSeconds) {
    scene_.ScheduleDestruction(*this, afterSeconds);
}

Object& Object::AddChild(std::string childName, const Pose& pose) {
    Object& child = scene_.Add(std::move(childName), pose);
    child.SetParent(this, false);
    return child;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
    // The walk starts at the new parent itself, so an object is refused as its own parent as well
    // as below a descendant, before anything has moved.
    for (Ref<Object> above = parent; above; above = above->Parent()) {
        if (above == this) throw std::logic_error(Path() + " cannot be put below itself");
    }
    Transform::Attach(parent.Get(), keepWorldPose);
    RefreshActive();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (int i = 0; i < ChildCount(); ++i) children.emplace_back(Child(i));
    return children;
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    // Depth first: with children A and X, where A also holds an X, the result is A/X.
    for (int i = 0; i < ChildCount(); ++i) {
        if (Child(i).name == childName) return Child(i);
        if (Ref<Object> below = Child(i).FindChild(childName)) return below;
    }
    return {};
}

void Object::Send(std::string_view message, const std::any& argument) {
    // Goes by index because OnMessage may add components and so move the vector. A handler that
    // switches the object off ends the delivery.
    for (std::size_t i = 0; i < components_.size() && active_; ++i) {
        Guarded([&] { components_[i]->OnMessage(message, argument); });
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    scene_.Register(attached, *this);
    return attached;
}

void Object::RefreshActive(std::vector<Component*>& affected) {
    const bool active = switchedOn_ && (!parent_ || Parent()->active_);
    // An unchanged object shields all below it, whose state depends on it alone: a child already
    // switched off stays inactive when its parent goes off, and its subtree is not visited.
    if (active == active_) return;
    active_ = active;
    if (!active) ++switchOffs_;
    for (const auto& component : components_) affected.push_back(component.get());
    for (int i = 0; i < ChildCount(); ++i) Child(i).RefreshActive(affected);
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    RefreshActive(affected);
    Component::Settle(affected);
}

}  // namespace kb
