#pragma once

#include "engine/scene/Component.h"

namespace kb {

// Marks an object as a group of score labels.
class ScoreTextMainParent : public Component {};

struct ScoreTextSettings {
    bool LookForParent = false;
    Ref<Object> mainParent;
};

// Records the group that a score label belongs to.
class ScoreText : public ComponentWith<ScoreTextSettings> {
public:
    // Takes the nearest group above it, unless it has one.
    void SetMainParent();

protected:
    void OnStart() override;
};

}  // namespace kb
