#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kb {

// Bobs two units up and down again, on top of whatever else moves it.
class IdleSequence : public Component {
public:
    Tween idleSequence;

protected:
    void OnStart() override;
};

}  // namespace kb
