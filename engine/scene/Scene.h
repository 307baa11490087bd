#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace kb {

class ObjectPool;

// The recipe for an object that is made during play. `build` runs for every instance, so it should take its meshes
// ready-made. It gets a bare object, and may give it a pose.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Owns every object, and calls their components. Loading another scene (see Scenes.h) changes what it holds.
// "Scene order" is the order in which objects and components were added.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    ~Scene();

    Object& Add(std::string name, const Pose& pose = {});

    // Builds "<name>(Clone)" completely, and wakes it at once if it is active.
    // Under a parent the template's pose is local; a position and a rotation given here are the world's.
    Object& Instantiate(const Template& recipe, Ref<Object> parent = {});
    Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation = kNoRotation, Ref<Object> parent = {});
    ObjectPool& AddPool(std::string name, Template recipe);

    // Nothing that `build` adds wakes before it returns.
    void Build(const std::function<void()>& build);

    // Look-ups see active objects only, in scene order.
    Ref<Object> FindByName(std::string_view name) const;
    std::vector<Ref<Object>> FindAllByTag(std::string_view tag) const;

    template <class T>
    Ref<T> Find() const {
        for (Component* component : components_) {
            if (auto* match = component->object_->IsActive() ? dynamic_cast<T*>(component) : nullptr) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindAll(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Component* component : components_) {
            if (!includeInactive && !component->object_->IsActive()) continue;
            if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }

    // Active or not, in scene order.
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }

    // For the frame loop.
    void RunStarts();
    void RunPhysicsStep() { RunOnStarted(&Component::OnPhysicsStep); }
    void RunFrame() { RunOnStarted(&Component::OnFrame); }
    void RunLateFrame() { RunOnStarted(&Component::OnLateFrame); }
    void DestroyDue();
    // Destroys everything but the objects that are kept across loads.
    void Unload();

private:
    friend class Component;
    friend class Object;

    struct Destruction {
        Ref<Object> object;
        double due;
    };

    void Register(Component& component, Object& object);
    void ScheduleDestruction(Object& object, float afterSeconds);
    void ScheduleRemoval(Component& component) { removals_.emplace_back(component); }
    Object& Instantiate(const Template& recipe, Ref<Object> parent, const std::function<void(Object&)>& place);
    void RunOnStarted(void (Component::*callback)());
    static void MarkDying(Object& object);
    void Bury();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> unbuilt_;
    std::vector<Destruction> destructions_;
    std::vector<Ref<Component>> removals_;
    int buildDepth_ = 0;
};

}  // namespace kb
