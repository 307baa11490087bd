/*
 * Owns the objects and drives their components through building, starting, stepping and
 * destruction. New components collect in `unbuilt_` until the outermost Build ends, then wake and
 * are enabled together. Starts and steps walk `components_` in the order of adding. Destroy and
 * Remove only queue a request; DestroyDue marks what is due as dying, and Bury runs the last
 * callbacks before it frees anything.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/ObjectPool.h"

namespace kb {

Scene::~Scene() {
    // Unload spares kept objects, so the mark is cleared to let it take them too.
    for (const auto& object : objects_) object->keptAcrossLoads_ = false;
    Unload();
}

Object& Scene::Add(std::string name, const Pose& pose) {
    // Plain `new`, because the constructor is private and std::make_unique cannot reach it.
    Object& object = *objects_.emplace_back(new Object(*this, std::move(name)));
    object.SetLocalPose(pose);
    return object;
}

Object& Scene::Instantiate(const Template& recipe, Ref<Object> parent) {
    return Instantiate(recipe, parent, [](Object&) {});
}

Object& Scene::Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    return Instantiate(recipe, parent, [&](Object& instance) {
        instance.SetPosition(position);
        instance.SetRotation(rotation);
    });
}

Object& Scene::Instantiate(const Template& recipe, Ref<Object> parent, const std::function<void(Object&)>& place) {
    if (!recipe) throw std::logic_error("instantiated an empty template");
    Object& instance = Add(recipe.name + "(Clone)");
    Build([&] {
        instance.SetParent(parent, false);
        recipe.build(instance);
        // Placing comes last, so a given world position overrides any pose that the recipe set.
        place(instance);
    });
    return instance;
}

ObjectPool& Scene::AddPool(std::string name, Template recipe) {
    return Add(std::move(name)).Add<ObjectPool>(std::move(recipe));
}

void Scene::Build(const std::function<void()>& build) {
    ++buildDepth_;
    Guarded(build);
    // Only the outermost call settles. A component added inside Instantiate registers at depth 2,
    // drops back to 1 and waits; when Instantiate's own Build reaches 0, all of them wake
    // together.
    if (--buildDepth_ > 0) return;
    // Emptied before any callback, because OnWake may add components, which then go through a
    // Build of their own.
    const std::vector<Component*> built = std::exchange(unbuilt_, {});
    for (Component* component : built) component->built_ = true;
    Component::Settle(built);
}

Ref<Object> Scene::FindByName(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->IsActive() && object->name == name) return *object;
    }
    return {};
}

std::vector<Ref<Object>> Scene::FindAllByTag(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    for (const auto& object : objects_) {
        if (object->IsActive() && object->tag == tag) found.emplace_back(*object);
    }
    return found;
}

// A start step may switch on a component that the pass has left behind, so passes repeat until one finds nothing.
void Scene::RunStarts() {
    for (bool again = true; std::exchange(again, false);) {
        // The size is read anew each time, so components added by an OnStart join the same pass.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (component.started_ || !component.live_) continue;
            component.started_ = again = true;
            Guarded([&] { component.OnStart(); });
        }
    }
}

void Scene::RunOnStarted(void (Component::*callback)()) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Checked at each component's turn: one disabled by an earlier callback is skipped, and
        // one just added waits until RunStarts has started it.
        if (component.live_ && component.started_) Guarded([&] { (component.*callback)(); });
    }
}

void Scene::DestroyDue() {
    // Disable and destroy callbacks may ask for more.
    for (;;) {
        bool any = !removals_.empty();
        // The list is swapped out first; removals requested by callbacks land in the fresh one and
        // are handled in the next round.
        for (Ref<Component> component : std::exchange(removals_, {})) {
            if (component) component->dying_ = true;
        }
        std::erase_if(destructions_, [&](const Destruction& destruction) {
            if (!destruction.object) return true;
            // The margin lets a due time that rounding left slightly late still count: with now at
            // 2.0, one of 2.0000005 is taken and one of 2.1 waits.
            if (destruction.due > time::Now() + 1e-6) return false;
            MarkDying(*destruction.object);
            return any = true;
        });
        if (!any) break;
        Bury();
    }
    routines::Sweep();
}

void Scene::Unload() {
    // Only roots are asked, as children go with them. A child's own kept mark therefore does not
    // save it.
    const auto leaves = [](const auto& object) { return !object->parent_ && !object->keptAcrossLoads_; };
    do {
        for (const auto& object : objects_) {
            if (leaves(object)) object->Destroy();
        }
        // Callbacks may add new roots during the teardown, so this repeats until none is left to
        // destroy.
        DestroyDue();
    } while (std::any_of(objects_.begin(), objects_.end(), leaves));
}

void Scene::Register(Component& component, Object& object) {
    component.object_ = &object;
    components_.push_back(&component);
    Build([&] { unbuilt_.push_back(&component); });
}

void Scene::ScheduleDestruction(Object& object, float afterSeconds) {
    destructions_.push_back({object, time::Now() + afterSeconds});
}

void Scene::MarkDying(Object& object) {
    object.dying_ = true;
    for (const auto& component : object.components_) component->dying_ = true;
    for (int i = 0; i < object.ChildCount(); ++i) MarkDying(object.Child(i));
}

// Everything that dies together is disabled first and told next, and only then freed, so that the callbacks can
// still reach each other.
void Scene::Bury() {
    std::vector<Component*> told;
    for (;;) {
        for (const auto& object : objects_) {
            if (object->dying_) MarkDying(*object);  // A callback may have added something below it.
        }
        std::vector<Component*> dying;
        std::copy_if(components_.begin(), components_.end(), std::back_inserter(dying),
                     [](Component* component) { return component->dying_; });
        if (dying.empty()) break;
        // Taken off the list before the callbacks, so each component is told once and the next
        // round finds only newcomers.
        std::erase_if(components_, [](Component* component) { return component->dying_; });
        Component::Settle(dying);
        for (Component* component : dying) {
            if (component->awake_) Guarded([&] { component->OnDestroy(); });
        }
        told.insert(told.end(), dying.begin(), dying.end());
    }
    // Must come before the objects are freed, since it reaches the owning list through `object_`.
    // After Remove the object itself stays.
    for (Component* component : told) {
        std::erase_if(component->object_->components_, [&](const auto& owned) { return owned.get() == component; });
    }
    for (const auto& object : objects_) {
        // A surviving parent must let go of a child about to be freed. The Transform version is
        // called directly, so no active state is refreshed and no callback runs.
        if (object->dying_ && object->parent_ && !object->Parent()->dying_) object->Transform::Attach(nullptr, false);
    }
    std::erase_if(objects_, [](const auto& object) { return object->dying_; });
}

}  // namespace kb
