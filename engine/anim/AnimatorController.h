#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Ref.h"

namespace kb {

class Animator;

struct StateInfo {
    std::string name;
    float normalizedTime = 0;  // In lengths of the clip; it goes on past 1.
    float length = 0;
};

// Rules that run while an animator is in a state. Each animator has instances of its own.
// A transition exits the old state and enters the new one when it begins; only the pose fades.
class StateBehaviour : public Tracked {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    virtual void OnStateExit(Animator&, const StateInfo&) {}
};

using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

template <class T>
BehaviourFactory Behaviour() {
    return [] { return std::make_unique<T>(); };
}

struct Condition {
    enum class Test { IsTrue, IsFalse, Above, Below, Triggered };

    std::string parameter;
    Test test = Test::IsTrue;
    float threshold = 0;
};

inline Condition If(std::string flag) {
    return {std::move(flag), Condition::Test::IsTrue};
}
inline Condition Unless(std::string flag) {
    return {std::move(flag), Condition::Test::IsFalse};
}
inline Condition IfAbove(std::string number, float value) {
    return {std::move(number), Condition::Test::Above, value};
}
inline Condition IfBelow(std::string number, float value) {
    return {std::move(number), Condition::Test::Below, value};
}
inline Condition OnTrigger(std::string trigger) {
    return {std::move(trigger), Condition::Test::Triggered};
}

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // Empty: the rest pose.
    float speed = 1;
    std::vector<BehaviourFactory> behaviours;
};

struct Transition {
    std::vector<std::string> from;  // Empty: any state but `to`.
    std::string to;
    std::vector<Condition> when;  // All of them.
    float fade = 0.1f;            // Seconds.
    float exitTime = 0;           // Not before this normalised time.
};

// It begins in its first state, and takes the first transition that holds, at most one in a frame.
// Its parameters are those that its conditions name.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
};
using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace kb
