/*
 * Runs a controller as a state machine and turns the current state into a pose, once a frame.
 * Update obeys a waiting request, moves the state's clock, takes a transition or notifies the
 * behaviours, and then has the Poser sample the clip, lay the rig's layers over it and write the
 * parts. Behaviours are called in the middle of this and may replace the controller or switch the
 * object off. BeginAnew therefore raises run_, which the methods that called them compare before
 * they rely on the old state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/LiveList.h"

namespace kb {
namespace {

// An open transition passes over its own target, or it would restart that state in each frame
// while its conditions hold. A list may name the target, which lets a state restart itself.
bool LeadsFrom(const Transition& transition, const std::string& state) {
    const auto& from = transition.from;
    return from.empty() ? transition.to != state : std::find(from.begin(), from.end(), state) != from.end();
}

}  // namespace

Animator::Animator(ControllerPtr controller) {
    SetController(std::move(controller));
}

Animator::~Animator() = default;

void Animator::SetController(ControllerPtr controller) {
    // The old behaviours get their exit while their instances and their controller are still in
    // place.
    ExitState();
    poser_.Release();
    controller_ = std::move(controller);
    behaviours_.clear();
    for (std::size_t i = 0; controller_ && i < controller_->states.size(); ++i) {
        Behaviours& ofState = behaviours_.emplace_back();
        for (const BehaviourFactory& make : controller_->states[i].behaviours) ofState.push_back(make());
    }
    BeginAnew();
    if (IsAwake()) AdoptClips();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    parameters_.Set(parameter, value ? 1 : 0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters_.Set(parameter, value);
}

void Animator::SetTrigger(std::string_view parameter) {
    parameters_.Set(parameter, 1);
}

bool Animator::GetBool(std::string_view parameter) const {
    return parameters_.Get(parameter) != 0;
}

float Animator::GetFloat(std::string_view parameter) const {
    return parameters_.Get(parameter);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // The last request before an update wins, even over the start in the first state that
    // BeginAnew asks for.
    if (const auto index = FindState(state)) requested_ = Destination{*index, normalizedTime};
}

const StateInfo& Animator::CurrentState() const {
    return info_;
}

void Animator::OnWake() {
    AdoptClips();
}

void Animator::OnEnable() {
    LiveList<Animator>::Join(*this);
}

// Disabling the component alone only freezes it.
void Animator::OnDisable() {
    LiveList<Animator>::Leave(*this);
    if (object().IsActive()) return;
    ExitState();
    BeginAnew();
    poser_.Rest();
}

void Animator::BeginAnew() {
    ++run_;
    parameters_ = AnimatorParameters(controller_);
    requested_.reset();
    info_ = {};
    exits_.clear();
    if (behaviours_.empty()) return;
    requested_ = Destination{};
    // Lets CurrentState tell of the first state at once, though OnStateEnter waits for the next
    // Update.
    MoveTo(*requested_);
}

void Animator::AdoptClips() {
    if (!controller_) return;
    for (const AnimatorState& state : controller_->states) poser_.Adopt(object(), state.clip);
}

void Animator::Update() {
    const int run = run_;
    const float seconds = time::Delta() * speed;
    // Emptied before the call, so that a Play from OnStateEnter is kept for the next update.
    if (requested_) GoTo(*std::exchange(requested_, std::nullopt));
    if (isInState_) {
        // 0.1 seconds at a state speed of 2, in a clip of 0.5 seconds, add 0.4.
        info_.normalizedTime += seconds * controller_->states[state_].speed / info_.length;
        const auto next = TakeTransition();
        next ? GoTo(*next) : Notify(&StateBehaviour::OnStateUpdate);
    }
    // A fade goes forward even while speed is negative.
    fadeTime_ += std::abs(seconds);
    rigTime_ += seconds;
    if (run == run_) ShowPose();
}

std::optional<std::size_t> Animator::FindState(std::string_view name) const {
    if (!controller_) return {};
    for (std::size_t i = 0; i < controller_->states.size(); ++i) {
        if (controller_->states[i].name == name) return i;
    }
    log::Error("an animator has no state named {}", name);
    return {};
}

std::optional<Animator::Destination> Animator::TakeTransition() {
    for (const Transition* exit : exits_) {
        // Tested before Take, which would use up the triggers of a transition that may not go yet.
        const bool isTooEarly = exit->exitTime > 0 && info_.normalizedTime < exit->exitTime;
        if (isTooEarly || !parameters_.Take(exit->when)) continue;
        if (const auto state = FindState(exit->to)) return Destination{.state = *state, .fade = exit->fade};
    }
    return {};
}

void Animator::GoTo(Destination destination) {
    const int run = run_;
    ExitState();
    if (run != run_) return;
    MoveTo(destination);
    poser_.BeginFade();
    // Set before the callbacks, so that OnStateExit still follows if one of them switches the
    // object off.
    isInState_ = true;
    Notify(&StateBehaviour::OnStateEnter);
}

void Animator::MoveTo(Destination destination) {
    const AnimatorState& state = controller_->states[destination.state];
    state_ = destination.state;
    // Without a clip of some length, normalised time counts in seconds, and Update has no zero to
    // divide by.
    info_ = {state.name, destination.normalizedTime, state.clip && state.clip->length > 0 ? state.clip->length : 1};
    fadeLength_ = destination.fade;
    fadeTime_ = 0;
    exits_.clear();
    for (const Transition& transition : controller_->transitions) {
        if (LeadsFrom(transition, state.name)) exits_.push_back(&transition);
    }
}

void Animator::ExitState() {
    // Cleared first, so that a behaviour that switches the object off in OnStateExit causes no
    // second exit.
    if (std::exchange(isInState_, false)) Notify(&StateBehaviour::OnStateExit);
}

// On copies, since a behaviour may replace the controller or switch the object off.
void Animator::Notify(void (StateBehaviour::*callback)(Animator&, const StateInfo&)) {
    if (behaviours_[state_].empty()) return;
    const int run = run_;
    const Behaviours behaviours = behaviours_[state_];
    const StateInfo info = info_;
    for (const auto& behaviour : behaviours) {
        if (run == run_) Guarded([&] { (*behaviour.*callback)(*this, info); });
    }
}

void Animator::ShowPose() {
    // 0.05 of 0.2 seconds gives 0.25. A fade of 0 gives 1 without a division.
    const float fade = fadeTime_ < fadeLength_ ? fadeTime_ / fadeLength_ : 1;
    poser_.Sample(isInState_ ? controller_->states[state_].clip : nullptr, info_.normalizedTime * info_.length, fade);
    if (rig_ && rig_->IsLive()) {
        for (const RigLayer& layer : rig_->layers) poser_.Overlay(object(), layer.pose, rigTime_, layer.weight);
    }
    poser_.Write();
}

void animators::Update() {
    for (const Ref<Animator>& animator : LiveList<Animator>::Snapshot()) {
        if (animator && animator->IsLive()) animator->Update();
    }
}

}  // namespace kb
