#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/Poser.h"
#include "engine/scene/Component.h"

namespace kb {

class Rig;

namespace animators {

// For the frame loop.
void Update();

}  // namespace animators

// Plays a controller on the named parts below its object. Switching the object off exits the current state, and
// puts the parts, the parameters and the state back to how they began.
class Animator : public Component {
public:
    explicit Animator(ControllerPtr controller = {});
    ~Animator() override;

    float speed = 1;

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

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rig;
    friend void animators::Update();

    struct Destination {
        std::size_t state = 0;
        float normalizedTime = 0;
        float fade = 0;
    };
    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

    void Update();
    void BeginAnew();
    void AdoptClips();
    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<Destination> TakeTransition();
    void GoTo(Destination destination);
    void MoveTo(Destination destination);
    void ExitState();
    void Notify(void (StateBehaviour::*callback)(Animator&, const StateInfo&));
    void ShowPose();

    ControllerPtr controller_;
    AnimatorParameters parameters_;
    std::vector<Behaviours> behaviours_;  // By state.
    Poser poser_;
    Ref<Rig> rig_;

    std::optional<Destination> requested_;
    std::size_t state_ = 0;
    StateInfo info_;
    std::vector<const Transition*> exits_;  // Of the current state.
    bool isInState_ = false;
    float fadeLength_ = 0;
    float fadeTime_ = 0;
    float rigTime_ = 0;
    int run_ = 0;  // Counts the new beginnings, one of which any behaviour may cause.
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

protected:
    void OnEnable() override { FindAnimator(); }
    void OnFrame() override { FindAnimator(); }

private:
    void FindAnimator();

    Ref<Animator> animator_;
};
}  // namespace kb
