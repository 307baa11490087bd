#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct FollowTargetSettings {
    Ref<Object> target;
    bool rotFollow = false;
    float xOffset = 0;
    float yOffset = 0;
    float zOffset = 0;
};

// Keeps a fixed offset in the world from its target, and stays where it is once that is gone.
class FollowTarget : public ComponentWith<FollowTargetSettings> {
protected:
    void OnFrame() override;
};

}  // namespace kb
