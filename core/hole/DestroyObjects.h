#pragma once

#include "core/hole/OnChangePosition.h"
#include "engine/ui/Graphic.h"

namespace kb {

struct CatcherSettings {
    Ref<ui::Text> score;
    Ref<OnChangePosition> holeScript;
};

// Lies under the ground, and counts what has fallen through the hole.
class DestroyObjects : public ComponentWith<CatcherSettings> {
public:
    void Reload();

    void OnCollisionEnter(const Collision& collision) override;

    int s = 0;  // The points so far.
};

}  // namespace kb
