#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace kb {

class Collider;
struct Collision;

// A piece of behaviour or data on an Object. An exception out of a callback is reported and ends only that callback.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // These three throw for a component that stands outside any scene.
    Object& object() const;
    Transform& transform() const { return object(); }
    Scene& scene() const { return object().scene(); }

    // Its own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Awake, enabled and on an active object.
    bool IsLive() const { return live_; }
    bool IsAwake() const { return awake_; }
    // Destroys the component, but not its object, at the end of the frame.
    void Remove();

    // Runs it at once up to its first wait. It ends when this component's object is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine) { return routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { routines::StopAllOf(*this); }

    // Contacts, after each physics step. The collider's object hears them, and so does its body's object.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    // Once, when its object is first active. Everything that becomes active together wakes before any is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before its first frame or physics step, in the order in which the components were added.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    // After routines, tweens and animators.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnMessage(std::string_view /*message*/, const std::any& /*argument*/) {}

    // Subscribes until the component is next disabled; call it from OnEnable.
    // `Listen(InputController::onBackPressed, &GUIController::PressedEscape)`
    template <class... Args, class Self, class Method>
    void Listen(Event<Args...>& event, Method Self::*method) {
        Listen(event, Event<Args...>::HandlerOf(static_cast<Self&>(*this), method));
    }

    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        subscriptions_.push_back(event.Subscribe(std::move(handler)));
    }

private:
    friend class Object;
    friend class Scene;

    // Runs the wake, enable and disable callbacks that are due.
    static void Settle(const std::vector<Component*>& components);
    void WakeIfDue();
    void EnableOrDisableIfDue();

    Object* object_ = nullptr;
    std::vector<Subscription> subscriptions_;
    bool enabled_ = true;
    bool built_ = false;  // Its scene or template instance is complete.
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
};

// A component whose tuned values are the public fields of a plain struct, so that a scene can write
// `object.Add<Camera>({.fieldOfView = 40})` and a rule `camera->fieldOfView = 30`.
template <class Values, class Base = Component>
class ComponentWith : public Base, public Values {
public:
    using Settings = Values;
};

}  // namespace kb
