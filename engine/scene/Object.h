#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace kb {

class Component;
class Scene;

// A named place in the scene's hierarchy that carries components. The scene owns it; keep a Ref to it.
class Object final : public Transform {
public:
    std::string name;
    std::string tag;
    int layer = 0;  // From 0 to 31; casts choose among layers with a mask.

    ~Object();

    Scene& scene() const { return scene_; }
    // "Players/Player1"
    std::string Path() const;

    // Whether it and everything above it is switched on.
    bool IsActive() const { return active_; }
    // Its own switch.
    bool IsSwitchedOn() const { return switchedOn_; }
    void SetActive(bool on);
    // Grows each time the object stops being active.
    std::uint32_t SwitchOffCount() const { return switchOffs_; }

    // With its children, at the end of the frame in which the delay is over.
    void Destroy(float afterSeconds = 0);
    // Makes a root object outlive its scene.
    void KeepAcrossLoads() { keptAcrossLoads_ = true; }

    Object& AddChild(std::string childName, const Pose& pose = {});
    Ref<Object> Parent() const { return static_cast<Object*>(parent_); }
    // An empty parent makes it a root.
    void SetParent(Ref<Object> parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return static_cast<Object&>(*children_.at(index)); }
    std::vector<Ref<Object>> Children() const;
    // The first object of that name below this one, at any depth, active or not.
    Ref<Object> FindChild(std::string_view childName) const;

    // While a scene or a template is being built the component waits for the rest; otherwise it wakes at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // `Add<RigidBody>({.mass = 2})`, for a ComponentWith.
    template <class T>
    T& Add(typename T::Settings settings) {
        auto component = std::make_unique<T>();
        static_cast<typename T::Settings&>(*component) = std::move(settings);
        return static_cast<T&>(Attach(std::move(component)));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    bool Has() const {
        return static_cast<bool>(Get<T>());
    }

    // On this object or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        if (Ref<T> own = Get<T>(); own || !parent_) return own;
        return static_cast<Object*>(parent_)->GetInParents<T>();
    }

    // On this object or below it, depth first, passing over children that are switched off.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) {
            if (Child(i).switchedOn_) found = Child(i).GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeSwitchedOff = false) const {
        std::vector<Ref<T>> found;
        Collect(found, includeSwitchedOff);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Hands the message to OnMessage of each of its components, if it is active. Nobody has to answer.
    void Send(std::string_view message, const std::any& argument = {});

private:
    friend class Scene;
    Object(Scene& scene, std::string objectName);

    Component& Attach(std::unique_ptr<Component> component);
    // Brings `active_` up to date here and below, and lists the components for which it changed.
    void RefreshActive(std::vector<Component*>& affected);
    void RefreshActive();

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeSwitchedOff) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (int i = 0; i < ChildCount(); ++i) {
            if (includeSwitchedOff || Child(i).switchedOn_) Child(i).Collect(found, includeSwitchedOff);
        }
    }

    Scene& scene_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t switchOffs_ = 0;
    bool switchedOn_ = true;
    bool active_ = true;
    bool keptAcrossLoads_ = false;
    bool dying_ = false;
};

}  // namespace kb
