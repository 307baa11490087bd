#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct HelikopterSettings {
    Ref<Object> box;  // Hangs below it, with a kinematic body.
};

// A helicopter that drops its box at one of two moments, and leaves.
class helikopterRandomUgrade : public ComponentWith<HelikopterSettings> {
protected:
    void OnStart() override { StartRoutine(Deliver()); }

private:
    Routine Deliver();
};

}  // namespace kb
