#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kb {

struct BoxDestroySettings {
    std::vector<Ref<Object>> box;  // Each has a MeshCollider.
};

// Clears away the pieces of a broken box: they stop being solid after a second, and are gone five seconds later.
class boxDestroy : public ComponentWith<BoxDestroySettings> {
protected:
    void OnStart() override { StartRoutine(ClearAway()); }

private:
    Routine ClearAway();
};

}  // namespace kb
