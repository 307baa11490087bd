#pragma once

#include "engine/scene/Component.h"

namespace kb::art {

// Makes its object spring to full size each time it is switched on.
// It keeps its own time, because a game that pauses or ends may kill every tween.
class PopIn : public Component {
protected:
    void OnEnable() override { age_ = 0; }
    void OnLateFrame() override;

private:
    float age_ = 0;
};

}  // namespace kb::art
