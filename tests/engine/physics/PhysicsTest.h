/*
 * Gives the physics tests their scene helpers and a component that records contacts as text.
 * AddFixed makes an object with a collider alone, and AddBody adds a RigidBody to such an object.
 * A test then calls Step to advance the simulation, with EachStep for code that has to run inside
 * each step, and compares an Ear's text with the expected order of events.
 */
#pragma once

#include <string>

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "tests/support/SceneTest.h"

namespace kb {

// Writes down what it hears: "(" and ")" for a trigger's enter and exit, "[" and "]" for a collision's.
class Ear : public Component {
public:
    void OnTriggerEnter(Collider&) override { Note('('); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { Note(')'); }
    void OnCollisionEnter(const Collision& collision) override {
        // Stored before the note, so that a callback in then can already read it.
        last = collision;
        Note('[');
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision&) override { Note(']'); }

    std::string heard;
    int stays = 0;
    Collision last;
    // Called after each enter and exit, but not after a stay, to let a test act in the middle of a
    // callback. It starts as an empty lambda because calling an empty std::function throws.
    std::function<void()> then = [] {};

private:
    void Note(char event) {
        heard += event;
        then();
    }
};

class PhysicsTest : public SceneTest {
protected:
    static constexpr BodySettings kFloating{.angularDrag = 0, .useGravity = false};
    static constexpr BodySettings kUpright{.frozenRotation = kAllAxes};

    template <class Shape = BoxCollider>
    Object& AddFixed(Vec3 position, Vec3 scale = kOne) {
        Object& object = scene().Add("Thing", {.position = position, .scale = scale});
        object.Add<Shape>();
        return object;
    }

    template <class Shape = BoxCollider>
    RigidBody& AddBody(Vec3 position, BodySettings settings = {}, Vec3 scale = kOne) {
        return AddFixed<Shape>(position, scale).template Add<RigidBody>(settings);
    }

    // Its top is at a height of 0.
    Object& AddFloor() { return AddFixed({0, -0.5f, 0}, {100, 1, 100}); }

    void EachStep(std::function<void()> callback) { scene().Add("Script").Add<StepScript>(std::move(callback)); }

    // One frame to each step.
    void Step(int count = 1) {
        // Set on each call, since a test may have chosen another rate in between.
        time::SetTargetFrameRate(50);
        RunFrames(count);
    }

    static Vec3 At(const Component& component) { return component.transform().Position(); }
    // The object must have a collider, as the result is dereferenced unchecked.
    static Collider& ColliderOf(const Component& component) { return *component.object().Get<Collider>(); }

private:
    struct StepScript : Component {
        explicit StepScript(std::function<void()> script) : callback(std::move(script)) {}
        void OnPhysicsStep() override { callback(); }
        std::function<void()> callback;
    };
};

}  // namespace kb
