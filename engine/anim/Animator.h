#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace kb {

// Plays a controller on the named parts below its object. Switching the object off exits the current state, and
// puts the parts, the parameters and the state back to how they began.
class Animator : public Component {
public:
    explicit Animator(ControllerPtr controller = {});
    ~Animator() override;

    float speed = 1;

    const ControllerPtr& Controller() const;
    // Exits the current state and begins anew.
    void SetController(ControllerPtr controller);

    // Setting a parameter that the controller lacks does nothing.
    void SetBool(std::string_view parameter, bool value);
    void SetFloat(std::string_view parameter, float value);
    void SetTrigger(std::string_view parameter);
    bool GetBool(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;

    // Goes to a state at its next update, without a transition.
    void Play(std::string_view state, float normalizedTime = 0);
    const StateInfo& CurrentState() const;
};

// A pose laid over whatever the animator plays, on the channels that it has tracks for.
struct RigLayer {
    std::string name;
    ClipPtr pose;
    float weight = 0;
};

struct RigSettings {
    std::vector<RigLayer> layers;  // Later ones lie on top.
};

// Serves the first animator on or below its object. Its own switch is the switch of all its layers.
class Rig : public ComponentWith<RigSettings> {
public:
    RigLayer& Layer(std::string_view name);
};

namespace animators {

// For the frame loop.
void Update();

}  // namespace animators
}  // namespace kb
