#pragma once

#include "engine/physics/Collider.h"
#include "games/tap/ReriDizi/Whale.h"

namespace kb::ReriDizi {

struct SurfacingSettings {
    Ref<Whale> whale;
    Ref<Object> model;
    Ref<Object> shadow;  // On the water: the warning that it is on its way up.
    Ref<Collider> trigger;
};

// Brings the whale up from the deep as it swims in. It touches boats only once it lies across the whole course, so no
// lane meets it sooner or for longer than another.
class Surfacing : public ComponentWith<SurfacingSettings> {
protected:
    void OnLateFrame() override;
};

}  // namespace kb::ReriDizi
