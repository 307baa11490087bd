#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace kb::Virazoru {

struct ReloadRingSettings {
    std::vector<Ref<Object>> segments;  // Clockwise from the front, as seen from above.
    MaterialPtr material;               // Of the segments.
};

// A ring on the floor around a tank that fills as the turret reloads, and is whole when it can fire.
class ReloadRing : public ComponentWith<ReloadRingSettings> {
public:
    float fillAmount = 1;  // From 0 to 1.
    Color color = colors::kWhite;

protected:
    void OnLateFrame() override;
};

}  // namespace kb::Virazoru
