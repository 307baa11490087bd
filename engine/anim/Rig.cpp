#include <stdexcept>

#include "engine/anim/Animator.h"

namespace kb {

RigLayer& Rig::Layer(std::string_view name) {
    for (RigLayer& layer : layers) {
        if (layer.name == name) return layer;
    }
    throw std::logic_error(object().Path() + " has no rig layer named " + std::string(name));
}

// The model below may be switched on later than the rig, or be replaced.
void Rig::FindAnimator() {
    if (animator_ && animator_->IsLive()) return;
    animator_ = object().GetInChildren<Animator>();
    if (animator_) animator_->rig_ = this;
}

}  // namespace kb
